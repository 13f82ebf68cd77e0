#pragma once
// Dialog of one variable installment (kind "V"): days, percentage, date and an optional weekday.
// Opened only by the condition editor on its installment query; its controls are bound to the
// editor's DS_Parcela_Condicao. Saving or leaving re-reads the installment list, so the editor's
// grid and total label follow; leaving through "&Sair" therefore drops what was typed, without
// the save prompt.
#include "core/GlobalRef.h"
#include "framework/TF_DetailGrid2.h"

#include <QPointer>

namespace vorne::data {
class DataSource;
} // namespace vorne::data
namespace vorne::ui {
class CheckBox;
class DBDateEdit;
class DBEdit;
class DBRadioGroup;
class Label;
} // namespace vorne::ui

class TF_Condicao_Pagamento_Parcela : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `DS_Condicao_Pagamento`: the list screen's source over the condition whose installments
    // are shown.
    TF_Condicao_Pagamento_Parcela(vorne::ui::Form& owner, vorne::data::DataSource& DS_Parcela_Condicao,
                                  vorne::data::DataSource& DS_Condicao_Pagamento);
    ~TF_Condicao_Pagamento_Parcela() override;
    QString className() const override { return QStringLiteral("TF_Condicao_Pagamento_Parcela"); }

    vorne::ui::Label* Label1;
    vorne::ui::DBEdit* DBEdit1;
    vorne::ui::Label* Label2;
    vorne::ui::DBEdit* DBEdit2;
    vorne::ui::Label* Label3;
    vorne::ui::DBEdit* DBEdit3;
    vorne::ui::Label* Label4;
    vorne::ui::Label* Label5;
    vorne::ui::DBDateEdit* DaduriDBDateTimeEdit1;
    vorne::ui::CheckBox* DaduriCheckBox1;
    vorne::ui::DBRadioGroup* DaduriDBRadioGroup1;

    void DaduriCheckBox1Click(QObject* Sender);

protected:
    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

private:
    void AtualizaParcelas();
    void colocaDiasDaSemana();

    QPointer<vorne::data::DataSource> m_parcelas;
    QPointer<vorne::data::DataSource> m_condicao;
};

extern vorne::GlobalRef<TF_Condicao_Pagamento_Parcela> F_Condicao_Pagamento_Parcela;
