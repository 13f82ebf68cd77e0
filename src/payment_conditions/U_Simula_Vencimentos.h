#pragma once
// "Simular vencimentos": for an invoice date (today by default) and an amount, the due date and
// value of each installment of the condition open in the editor, as SimulaVencimentos.h computes
// them from the stored rows.
#include "payment_conditions/SimulaVencimentos.h"
#include "ui/Form.h"

class QDateEdit;
class QTableWidget;
namespace vorne::ui {
class Edit;
class Label;
class SpeedButton;
} // namespace vorne::ui

class TF_Simula_Vencimentos : public vorne::ui::Form {
    Q_OBJECT
public:
    explicit TF_Simula_Vencimentos(vorne::ui::Form& owner);
    QString className() const override { return QStringLiteral("TF_Simula_Vencimentos"); }

    // Shows the dialog for a condition of kind `tipoPagamento` with these rows.
    void Simula(const QString& tipoPagamento, const QList<vorne::payment_conditions::RegraVencimento>& regras);

    vorne::ui::Label* LabelEmissao;
    QDateEdit* DataEmissao;
    vorne::ui::Label* LabelValor;
    vorne::ui::Edit* EditValor;
    vorne::ui::SpeedButton* B_Simula;
    QTableWidget* Grade;
    vorne::ui::Label* LabelAviso;
    vorne::ui::SpeedButton* B_Fecha;

    // Recomputes the list from the date and amount typed.
    void B_SimulaClick(QObject* Sender);

private:
    QString m_tipo;
    QList<vorne::payment_conditions::RegraVencimento> m_regras;
};
