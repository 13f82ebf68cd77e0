/*
 * Edits the entity type of the row the condition editor opens it on. The code box and the
 * description text are bound to the same data source, so both follow that row. Typing a code and
 * picking one from the search meet in DBEdit1Exit, which looks the code up and writes the
 * description into the row, where the bound text picks it up. Saving and closing are left to the
 * base class.
 */
#include "payment_conditions/U_Condicao_Pagamento_Entidade.h"

#include "data/DataSource.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "payment_conditions/AparenciaCampos.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/Look.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using vorne::data::DataSetState;
using namespace vorne::ui;

vorne::GlobalRef<TF_Condicao_Pagamento_Entidade> F_Condicao_Pagamento_Entidade;

TF_Condicao_Pagamento_Entidade::TF_Condicao_Pagamento_Entidade(Form& owner, data::DataSource& DS_TipoEntidade)
    : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento_Entidade"));
    setCaption(QStringLiteral("Entidades Permitidas"));
    setClientSize(496, 162);

    Label2 = create<Label>(QStringLiteral("Label2"), this, QStringLiteral("Entidade"));
    Label2->move(16, 75);
    Label2->adjustSize();
    DBEdit1 = create<DBEdit>(QStringLiteral("DBEdit1"), this);
    DBEdit1->setGeometry(80, 72, 64, 21);
    DBEdit1->setDataSource(&DS_TipoEntidade);
    DBEdit1->setDataField(QStringLiteral("CODIGO_TIPO_ENTIDADE"));
    DBEdit1->onKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    b_entidade = create<SpeedButton>(QStringLiteral("b_entidade"), this, QStringLiteral("..."),
                                     QStringLiteral("Pesquisa tipo de entidade (F3)"));
    payment_conditions::colocaBotao(b_entidade, 148, 71, 28, 23);
    b_entidade->onClick = [this](QObject* s) { b_entidadeClick(s); };
    DBText1 = create<DBText>(QStringLiteral("DBText1"), this);
    DBText1->setGeometry(184, 75, 300, 17);
    DBText1->setDataSource(&DS_TipoEntidade);
    DBText1->setDataField(QStringLiteral("DESCRICAO"));
    DBText1->setFontColor(look::navy, true);
    payment_conditions::afastaDosRotulos({Label2}, {DBEdit1, b_entidade, DBText1});
}

TF_Condicao_Pagamento_Entidade::~TF_Condicao_Pagamento_Entidade()
{
    // Cleared only while it names this dialog, so that destroying an older one does not drop the
    // reference to a newer one.
    if (F_Condicao_Pagamento_Entidade == this)
        F_Condicao_Pagamento_Entidade = nullptr;
}

void TF_Condicao_Pagamento_Entidade::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Condicao_Pagamento_Entidade::DBEdit1KeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F3)
        b_entidade->click();
}

void TF_Condicao_Pagamento_Entidade::b_entidadeClick(QObject*)
{
    DBEdit1->setFocus();
    // The search window is shared with other screens, so statement, result column and search mode
    // are set again before it opens.
    F_PesquisaGlobal->Query->sql().clear();
    F_PesquisaGlobal->Query->sql().add(payment_conditions::kSQLPesquisaTipoEntidade);
    // The second column of the statement has to be the type's code, since the result goes straight
    // into CODIGO_TIPO_ENTIDADE.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_ENTIDADE"))->setValue(codigo);
    // Writing the field by code does not leave the box, so the exit handler is called directly to
    // bring the description in line.
    DBEdit1Exit(DBEdit1);
}

void TF_Condicao_Pagamento_Entidade::DBEdit1Exit(QObject*)
{
    // Leaving the box of a row no longer being edited (the window closing) changes nothing.
    if (!MainTable || (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert))
        return;
    const QVariant descricao =
        datamodule::BuscaValor(QStringLiteral("VORNE_VEN.TIPO_ENTIDADE"), QStringLiteral("Descricao"),
                            QStringLiteral("Codigo_Tipo_Entidade"),
                            MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_ENTIDADE"))->value(), QString());
    // A null result becomes an empty text, so the description of an earlier code does not stay
    // beside the new one.
    MainTable->fieldByName(QStringLiteral("descricao"))->setAsString(descricao.toString());
}
