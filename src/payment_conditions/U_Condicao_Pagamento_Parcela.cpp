/*
 * Edits one installment of a condition: days, percentage, date and an optional day of the week.
 * The boxes are bound to the installment row, but the weekday check box is not: FormShow derives
 * it from DIA_SEMANA, and its click handler writes the change back, with 0 meaning no weekday.
 * Saving and leaving both go through AtualizaParcelas, which re-reads the installment list under
 * the key of the condition's current row. The dialog therefore needs both data sources, the
 * installments' and the condition's.
 */
#include "payment_conditions/U_Condicao_Pagamento_Parcela.h"

#include "payment_conditions/AparenciaCampos.h"

#include <QRegularExpressionValidator>

#include "data/DataSet.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/PlainControls.h"

using namespace vorne;
using vorne::data::DataSetState;
using namespace vorne::ui;

vorne::GlobalRef<TF_Condicao_Pagamento_Parcela> F_Condicao_Pagamento_Parcela;

TF_Condicao_Pagamento_Parcela::TF_Condicao_Pagamento_Parcela(Form& owner, data::DataSource& DS_Parcela_Condicao,
                                                             data::DataSource& DS_Condicao_Pagamento)
    : TF_DetailGrid2(owner), m_parcelas(&DS_Parcela_Condicao), m_condicao(&DS_Condicao_Pagamento)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento_Parcela"));
    setCaption(QStringLiteral("Detalhes Parcela"));
    setClientSize(569, 304);

    const auto rotulo = [this](const char* name, const char* caption, int left, int top) {
        auto* label = create<Label>(QLatin1String(name), this, QString::fromUtf8(caption));
        label->move(left, top);
        label->adjustSize();
        return label;
    };
    const auto campo = [this, &DS_Parcela_Condicao](const char* name, const char* field, int top, int width) {
        auto* edit = create<DBEdit>(QLatin1String(name), this);
        edit->setGeometry(130, top, width, 21);
        edit->setDataSource(&DS_Parcela_Condicao);
        edit->setDataField(QLatin1String(field));
        return edit;
    };
    Label1 = rotulo("Label1", "Parcela", 16, 59);
    // The installment's number in the list; the key stays behind.
    DBEdit1 = campo("DBEdit1", "NUMERO_PARCELA", 56, 80);
    payment_conditions::campoChave(DBEdit1);
    Label2 = rotulo("Label2", "Quantidade Dias", 16, 87);
    DBEdit2 = campo("DBEdit2", "QUANTIDADE_DIAS", 84, 80);
    // Takes digits alone, at most five, so 0 to 99999 or an empty box; a minus sign cannot be
    // typed. DBEdit2 is the validator's parent and frees it.
    DBEdit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), DBEdit2));
    Label3 = rotulo("Label3", "Percentual", 16, 115);
    DBEdit3 = campo("DBEdit3", "PERCENTUAL", 112, 80);
    Label4 = rotulo("Label4", "%", 214, 115);
    Label5 = rotulo("Label5", "Data", 16, 143);
    DaduriDBDateTimeEdit1 = create<DBDateEdit>(QStringLiteral("DaduriDBDateTimeEdit1"), this);
    DaduriDBDateTimeEdit1->setGeometry(130, 140, 100, 21);
    DaduriDBDateTimeEdit1->setDataSource(&DS_Parcela_Condicao);
    DaduriDBDateTimeEdit1->setDataField(QStringLiteral("DATA"));

    DaduriCheckBox1 = create<CheckBox>(QStringLiteral("DaduriCheckBox1"), this, QStringLiteral("Dia da Semana"));
    DaduriCheckBox1->setGeometry(16, 172, 120, 20);
    DaduriCheckBox1->onClick = [this](QObject* s) { DaduriCheckBox1Click(s); };
    DaduriDBRadioGroup1 = create<DBRadioGroup>(QStringLiteral("DaduriDBRadioGroup1"), this, QString(),
                                               QStringLiteral("TcxDBRadioGroup"));
    DaduriDBRadioGroup1->setGeometry(130, 172, 420, 116);
    DaduriDBRadioGroup1->setColumns(2);
    // Captions and stored values pair up by position. The list starts on Monday but the numbering
    // starts on Sunday: the fourth caption, Quinta-Feira, stores 5, and the last, Domingo, stores
    // 1. No option stands for 0, the value of a row without a weekday.
    DaduriDBRadioGroup1->setItems({QStringLiteral("Segunda-Feira"), QStringLiteral("Terça-Feira"),
                                   QStringLiteral("Quarta-Feira"), QStringLiteral("Quinta-Feira"),
                                   QStringLiteral("Sexta-Feira"), QStringLiteral("Sábado"), QStringLiteral("Domingo")},
                                  {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                   QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("1")});
    DaduriDBRadioGroup1->setDataSource(&DS_Parcela_Condicao);
    DaduriDBRadioGroup1->setDataField(QStringLiteral("DIA_SEMANA"));
    DaduriDBRadioGroup1->setEnabled(false);
    payment_conditions::afastaDosRotulos({Label1, Label2, Label3, Label5},
                                {DBEdit1, DBEdit2, DBEdit3, Label4, DaduriDBDateTimeEdit1, DaduriDBRadioGroup1});
    onTranslated = [this](QObject*) { colocaDiasDaSemana(); };
}

// The week days' box starts clear of "Dia da Semana", however long its translation, and keeps its
// right edge.
void TF_Condicao_Pagamento_Parcela::colocaDiasDaSemana()
{
    const QRect caixa = DaduriDBRadioGroup1->geometry();
    // Starts from DBEdit1's column and not from the box's own position, so a shorter translation
    // lets it move back left. With the constructor's first positions the check box ends at 135,
    // giving x = max(130, 145) = 145; the right edge stays at 549 and the width becomes 549 - 145
    // + 1 = 405.
    const int x = std::max(DBEdit1->x(), DaduriCheckBox1->geometry().right() + 10);
    DaduriDBRadioGroup1->setGeometry(x, caixa.y(), caixa.right() - x + 1, caixa.height());
}

TF_Condicao_Pagamento_Parcela::~TF_Condicao_Pagamento_Parcela()
{
    // A newer dialog may have taken over the reference; it is then left alone.
    if (F_Condicao_Pagamento_Parcela == this)
        F_Condicao_Pagamento_Parcela = nullptr;
}

void TF_Condicao_Pagamento_Parcela::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow(Sender);
    data::DataSet* parcelas = m_parcelas ? m_parcelas->dataSet() : nullptr;
    // A new row starts without a weekday. For a row in edit the stored value decides: 0 leaves the
    // box unticked, 5 ticks it.
    const bool semDia = !parcelas || parcelas->state() == DataSetState::Insert
                        || (parcelas->state() == DataSetState::Edit
                            && parcelas->fieldByName(QStringLiteral("DIA_SEMANA"))->asInteger() == 0);
    DaduriCheckBox1->setChecked(!semDia);
    // The click handler runs only on a change of state; the group follows the box in any case.
    DaduriDBRadioGroup1->setEnabled(!semDia);
}

void TF_Condicao_Pagamento_Parcela::DaduriCheckBox1Click(QObject*)
{
    data::DataSet* parcelas = m_parcelas ? m_parcelas->dataSet() : nullptr;
    const bool editando = parcelas && (parcelas->state() == DataSetState::Insert
                                       || parcelas->state() == DataSetState::Edit);
    if (DaduriCheckBox1->isChecked()) {
        DaduriDBRadioGroup1->setEnabled(true);
        // Sunday is preset in a new row so that a ticked box has a value behind it. A row in edit
        // is left as it is, because FormShow also ticks the box and would otherwise replace a
        // stored 5 with 1.
        if (parcelas && parcelas->state() == DataSetState::Insert)
            parcelas->fieldByName(QStringLiteral("DIA_SEMANA"))->setAsInteger(1);
    } else {
        // Written back as 0 so that the next FormShow finds the row without a weekday and leaves
        // the box unticked.
        if (editando)
            parcelas->fieldByName(QStringLiteral("DIA_SEMANA"))->setAsInteger(0);
        DaduriDBRadioGroup1->setEnabled(false);
    }
}

void TF_Condicao_Pagamento_Parcela::AtualizaParcelas()
{
    // The cast gives null when the data source holds something other than a Query, which has the
    // parameter needed below. Without both datasets the list is simply left as it is.
    auto* parcelas = m_parcelas ? qobject_cast<data::Query*>(m_parcelas->dataSet()) : nullptr;
    data::DataSet* condicao = m_condicao ? m_condicao->dataSet() : nullptr;
    if (!parcelas || !condicao)
        return;
    parcelas->close();
    parcelas->paramByName(QStringLiteral("sequencial_condicao"))
        .setAsInteger(condicao->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->asInteger());
    parcelas->open();
}

void TF_Condicao_Pagamento_Parcela::B_GravaClick(QObject* Sender)
{
    // A refused save throws out of the base: the dialog stays open and the list is not re-read.
    TF_DetailGrid2::B_GravaClick(Sender);
    // Must follow the save, or the list would be read before the row is written.
    AtualizaParcelas();
}

void TF_Condicao_Pagamento_Parcela::B_SairClick(QObject* Sender)
{
    // Here the list is re-read first and the base leaves afterwards, so the editor gets a fresh
    // list even when nothing was saved.
    AtualizaParcelas();
    TF_DetailGrid2::B_SairClick(Sender);
}
