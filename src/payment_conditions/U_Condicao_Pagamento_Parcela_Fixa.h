#pragma once
// Dialog of one fixed-day installment (kind "F"): day of the month, day limit and percentage.
// Opened only by the condition editor on its installment query. When shown it remembers the
// row's percentage as a whole number (Porcentagem_Normal), which the installment rule takes out
// of the stored total when the row is saved again.
#include "core/GlobalRef.h"
#include "framework/TF_DetailGrid2.h"

namespace vorne::data {
class DataSource;
}
namespace vorne::ui {
class DBEdit;
class Label;
} // namespace vorne::ui

class TF_Condicao_Pagamento_Parcela_Fixa : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Condicao_Pagamento_Parcela_Fixa(vorne::ui::Form& owner, vorne::data::DataSource& DS_Parcela_Condicao);
    ~TF_Condicao_Pagamento_Parcela_Fixa() override;
    QString className() const override { return QStringLiteral("TF_Condicao_Pagamento_Parcela_Fixa"); }

    vorne::ui::Label* Label1;
    vorne::ui::DBEdit* DBEdit1;
    vorne::ui::Label* Label2;
    vorne::ui::DBEdit* DBEdit2;
    vorne::ui::Label* Label3;
    vorne::ui::DBEdit* DBEdit3;
    vorne::ui::Label* Label5;
    vorne::ui::DBEdit* DBEdit5;
    vorne::ui::Label* Label4;

    // The row's percentage when the dialog was last shown, rounded; 0 for a new row.
    int Porcentagem_Normal = 0;

protected:
    void FormShow(QObject* Sender) override;
};

extern vorne::GlobalRef<TF_Condicao_Pagamento_Parcela_Fixa> F_Condicao_Pagamento_Parcela_Fixa;
