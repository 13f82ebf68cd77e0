#pragma once
// Dialog of one issue-date rule (kind "D"): the billing period (first and last issue day), the
// due day and the due month, all picked from lists. The day lists offer "1" to "31" and
// "99 - último dia mês"; the row's save turns that text into "99" and the month text into its
// letter. Opened only by the condition editor on its installment query.
#include "core/GlobalRef.h"
#include "framework/TF_DetailGrid2.h"

namespace vorne::data {
class DataSource;
}
namespace vorne::ui {
class DBComboBox;
class DBEdit;
class Label;
} // namespace vorne::ui

class TF_Condicao_Pagamento_Data_Emissao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Condicao_Pagamento_Data_Emissao(vorne::ui::Form& owner, vorne::data::DataSource& DS_Parcela_Condicao);
    ~TF_Condicao_Pagamento_Data_Emissao() override;
    QString className() const override { return QStringLiteral("TF_Condicao_Pagamento_Data_Emissao"); }

    vorne::ui::Label* Label1;
    vorne::ui::DBEdit* DBEdit1;
    vorne::ui::Label* Label2;
    vorne::ui::DBComboBox* DBBox_Emissao_Inicial;
    vorne::ui::Label* Label3;
    vorne::ui::DBComboBox* DBBox_Emissao_Final;
    vorne::ui::Label* Label5;
    vorne::ui::DBComboBox* DBBox_Vencimento;
    vorne::ui::Label* Label4;
    vorne::ui::DBComboBox* dcbMesVencimento;

protected:
    void FormShow(QObject* Sender) override;

private:
    void colocaListas();
};

extern vorne::GlobalRef<TF_Condicao_Pagamento_Data_Emissao> F_Condicao_Pagamento_Data_Emissao;
