/*
 * Builds the dialog that edits one row of the installment source handed in by its caller. The
 * constructor creates the labels and the boxes, ties each box to a field of that source, limits
 * what two of them accept and spaces the layout for the translated labels. FormShow then runs each
 * time the window is shown, keeping the row's rounded percentage before the base class does its
 * own work. The destructor gives up the global pointer.
 */
#include "payment_conditions/U_Condicao_Pagamento_Parcela_Fixa.h"

#include "data/DataSet.h"
#include "data/DataSource.h"
#include "payment_conditions/AparenciaCampos.h"
#include "ui/DBEdit.h"
#include "ui/PlainControls.h"

#include <QRegularExpressionValidator>
#include <cmath>

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_Condicao_Pagamento_Parcela_Fixa> F_Condicao_Pagamento_Parcela_Fixa;

TF_Condicao_Pagamento_Parcela_Fixa::TF_Condicao_Pagamento_Parcela_Fixa(Form& owner,
                                                                       data::DataSource& DS_Parcela_Condicao)
    : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento_Parcela_Fixa"));
    setCaption(QStringLiteral("Detalhes Parcela"));

    const auto rotulo = [this](const char* name, const char* caption, int left, int top) {
        auto* label = create<Label>(QLatin1String(name), this, QString::fromUtf8(caption));
        label->move(left, top);
        label->adjustSize();
        return label;
    };
    // The source is captured by reference, which is enough because this helper is used only while
    // the constructor runs.
    const auto campo = [this, &DS_Parcela_Condicao](const char* name, const char* field, int top) {
        auto* edit = create<DBEdit>(QLatin1String(name), this);
        edit->setGeometry(100, top, 80, 21);
        edit->setDataSource(&DS_Parcela_Condicao);
        edit->setDataField(QLatin1String(field));
        return edit;
    };
    Label1 = rotulo("Label1", "Parcela", 16, 67);
    // The installment's number in the list; the key stays behind.
    DBEdit1 = campo("DBEdit1", "NUMERO_PARCELA", 64);
    payment_conditions::campoChave(DBEdit1);
    Label2 = rotulo("Label2", "Dia do Mês", 16, 99);
    DBEdit2 = campo("DBEdit2", "DIA_MES", 96);
    Label3 = rotulo("Label3", "Limite Dias", 16, 131);
    DBEdit3 = campo("DBEdit3", "LIMITE_DIAS", 128);
    Label5 = rotulo("Label5", "Percentual", 16, 163);
    DBEdit5 = campo("DBEdit5", "PERCENTUAL", 160);
    Label4 = rotulo("Label4", "%", 186, 163);
    // Only days that exist can be typed: 1 to 31.
    DBEdit2->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(0?[1-9]|[12][0-9]|3[01])?")), DBEdit2));
    // Zero digits also match, so the box can be left empty; five digits are the most it takes.
    DBEdit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), DBEdit3));
    // Again after each translation: a longer label pushes the boxes right.
    const auto afasta = [this] {
        // The "%" label is listed among the boxes so that it moves along with DBEdit5 and stays
        // beside it.
        payment_conditions::afastaDosRotulos({Label1, Label2, Label3, Label5}, {DBEdit1, DBEdit2, DBEdit3, DBEdit5, Label4});
    };
    afasta();
    // The helper is copied into the callback, which outlives the constructor; it holds only the
    // form's own pointer.
    onTranslated = [afasta](QObject*) { afasta(); };
}

TF_Condicao_Pagamento_Parcela_Fixa::~TF_Condicao_Pagamento_Parcela_Fixa()
{
    // The global is cleared only while it still points here, so destroying an older instance does
    // not lose a newer one.
    if (F_Condicao_Pagamento_Parcela_Fixa == this)
        F_Condicao_Pagamento_Parcela_Fixa = nullptr;
}

void TF_Condicao_Pagamento_Parcela_Fixa::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit2;
    data::Field* percentual = DBEdit5->field();
    // Halves round away from zero: 33.5 is kept as 34 and 33.3 as 33.
    Porcentagem_Normal = percentual ? int(std::lround(percentual->asFloat())) : 0;
    TF_DetailGrid2::FormShow(Sender);
}
