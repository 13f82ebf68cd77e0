/*
 * Builds the dialog in which one issue-date installment rule is edited, with every box bound to
 * the installment data source it receives. The constructor creates the labels and boxes at
 * starting positions, then colocaListas widens and shifts them to fit their texts. The same layout
 * step runs again after each translation, since item and label widths change with the language.
 */
#include "payment_conditions/U_Condicao_Pagamento_Data_Emissao.h"

#include "payment_conditions/AparenciaCampos.h"

#include <algorithm>

#include "data/DataSource.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/PlainControls.h"

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_Condicao_Pagamento_Data_Emissao> F_Condicao_Pagamento_Data_Emissao;

namespace {

// Items run in day order, so the index is the day minus one: index 0 is "1", index 30 is "31", and
// index 31 is the "99" entry.
QStringList diasDoMes()
{
    QStringList dias;
    for (int dia = 1; dia <= 31; ++dia)
        dias << QString::number(dia);
    dias << QStringLiteral("99 - último dia mês");
    return dias;
}

} // namespace

TF_Condicao_Pagamento_Data_Emissao::TF_Condicao_Pagamento_Data_Emissao(Form& owner,
                                                                       data::DataSource& DS_Parcela_Condicao)
    : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento_Data_Emissao"));
    setCaption(QStringLiteral("Detalhes Parcela"));

    const auto rotulo = [this](const char* name, const char* caption, int left, int top) {
        auto* label = create<Label>(QLatin1String(name), this, QString::fromUtf8(caption));
        label->move(left, top);
        label->adjustSize();
        return label;
    };
    const auto lista = [this, &DS_Parcela_Condicao](const char* name, const char* field, int left, int top,
                                                    const QStringList& items) {
        auto* box = create<DBComboBox>(QLatin1String(name), this);
        box->setGeometry(left, top, 150, 21);
        box->setDataSource(&DS_Parcela_Condicao);
        box->setDataField(QLatin1String(field));
        box->setItems(items);
        return box;
    };
    // The sequence label and box are created and bound like the others but kept hidden, so the
    // installment number is not shown to the user.
    Label1 = rotulo("Label1", "Parcela", 16, 67);
    Label1->setVisible(false);
    DBEdit1 = create<DBEdit>(QStringLiteral("DBEdit1"), this);
    DBEdit1->setGeometry(140, 64, 80, 21);
    DBEdit1->setDataSource(&DS_Parcela_Condicao);
    DBEdit1->setDataField(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"));
    DBEdit1->setVisible(false);
    Label2 = rotulo("Label2", "Período Faturamento", 16, 99);
    DBBox_Emissao_Inicial = lista("DBBox_Emissao_Inicial", "EMISSAO_INICIAL", 140, 96, diasDoMes());
    Label3 = rotulo("Label3", "a", 298, 99);
    DBBox_Emissao_Final = lista("DBBox_Emissao_Final", "EMISSAO_FINAL", 312, 96, diasDoMes());
    Label5 = rotulo("Label5", "Dia Vencimento", 16, 139);
    DBBox_Vencimento = lista("DBBox_Vencimento", "DIA_VENCIMENTO", 140, 136, diasDoMes());
    Label4 = rotulo("Label4", "  / ", 294, 139);
    dcbMesVencimento = lista("dcbMesVencimento", "desc_mes_vencimento", 312, 136,
                             {QStringLiteral("Mês Atual"), QStringLiteral("Próximo Mês")});
    // Runs last because colocaListas dereferences the labels and lists created above.
    colocaListas();
    onTranslated = [this](QObject*) { colocaListas(); };
}

// The lists clear of their labels, each as wide as its longest item, and the "a" and "/" between
// two lists clear of both, in whatever language.
void TF_Condicao_Pagamento_Data_Emissao::colocaListas()
{
    payment_conditions::afastaDosRotulos({Label2, Label5},
                                {DBBox_Emissao_Inicial, Label3, DBBox_Emissao_Final, DBBox_Vencimento, Label4,
                                 dcbMesVencimento});
    // Works left to right, because each position depends on the width settled before it. A first
    // list at 140 and 150 wide has right() 289, so the separator goes to 297; if that is 10 wide,
    // its right() is 306 and the second list starts at 314.
    const auto linha = [](DBComboBox* primeira, QLabel* entre, DBComboBox* segunda) {
        for (DBComboBox* lista : {primeira, segunda}) {
            lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            lista->resize(std::max(150, lista->sizeHint().width()), lista->height());
        }
        entre->adjustSize();
        entre->move(primeira->geometry().right() + 8, entre->y());
        segunda->move(entre->geometry().right() + 8, segunda->y());
    };
    linha(DBBox_Emissao_Inicial, Label3, DBBox_Emissao_Final);
    linha(DBBox_Vencimento, Label4, dcbMesVencimento);
    // Leaves a 16 pixel margin after the wider of the two rows. The form only grows here, so
    // returning to a shorter language keeps the larger width.
    const int direita = std::max(DBBox_Emissao_Final->geometry().right(), dcbMesVencimento->geometry().right()) + 16;
    if (direita > width())
        resize(direita, height());
}

TF_Condicao_Pagamento_Data_Emissao::~TF_Condicao_Pagamento_Data_Emissao()
{
    // The global is cleared only if it still names this dialog; another instance may have replaced
    // it.
    if (F_Condicao_Pagamento_Data_Emissao == this)
        F_Condicao_Pagamento_Data_Emissao = nullptr;
}

void TF_Condicao_Pagamento_Data_Emissao::FormShow(QObject* Sender)
{
    FirstTabField = DBBox_Emissao_Inicial;
    TF_DetailGrid2::FormShow(Sender);
}
