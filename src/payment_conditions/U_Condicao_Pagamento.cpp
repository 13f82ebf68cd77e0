/*
 * Runs the list of payment conditions: it shows them in a read-only grid and offers new, change,
 * delete, copy and print. New and change hand the list's own query to the detail editor created
 * with the screen, so both work on the same current row, and the query's insert and post handlers
 * here apply to what the editor saves. Delete and copy work on stored rows by key, through
 * functions of payment_conditions. After each of these four the query is closed and opened again,
 * because the grid's state column depends on installments that change outside this query.
 */
#include "payment_conditions/U_Condicao_Pagamento.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Database.h"
#include "data/Database.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "datamodule/SharedServices.h"
#include "payment_conditions/ManutencaoCondicao.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "payment_conditions/U_Condicao_Pagamento_Detalhe.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

#include <QBoxLayout>
#include <algorithm>
#include <QHeaderView>

using namespace vorne;

// Reference to the list screen; the destructor empties it when it still points to the instance
// being destroyed.
vorne::GlobalRef<TF_Condicao_Pagamento> F_Condicao_Pagamento;

// Wires the query, grid, buttons and menu, and creates the detail editor last. The post handler
// attached here uses m_detalhe, so nothing may post the query before the constructor ends.
TF_Condicao_Pagamento::TF_Condicao_Pagamento(ui::Application& application) : TF_EntryGrid2(application)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento"));
    setCaption(QStringLiteral("Condições Pagamento"));
    setClientSize(651, 432);

    DBGrid1 = create<ui::DBGrid>(QStringLiteral("DBGrid1"), this);
    DS_Condicao_Pagamento =
        own(std::make_unique<data::DataSource>(), QStringLiteral("DS_Condicao_Pagamento"), QStringLiteral("TDataSource"));
    Q_Condicao_Pagamento = own(std::make_unique<data::Query>(), QStringLiteral("Q_Condicao_Pagamento"), QStringLiteral("TQuery"));
    Upd_Condicao_Pagamento =
        own(std::make_unique<data::UpdateSql>(), QStringLiteral("Upd_Condicao_Pagamento"), QStringLiteral("TUpdateSQL"));

    payment_conditions::configuraQ_Condicao_Pagamento(*Q_Condicao_Pagamento, *Upd_Condicao_Pagamento);
    Q_Condicao_Pagamento->afterInsert = [this](data::DataSet& ds) { Q_Condicao_PagamentoAfterInsert(ds); };
    Q_Condicao_Pagamento->afterPost = [this](data::DataSet& ds) { Q_Condicao_PagamentoAfterPost(ds); };
    Q_Condicao_Pagamento->beforePost = [this](data::DataSet& ds) { Q_Condicao_PagamentoBeforePost(ds); };
    DS_Condicao_Pagamento->setDataSet(Q_Condicao_Pagamento);

    ui::setAlign(DBGrid1, ui::Align::Client);
    DBGrid1->setDataSource(DS_Condicao_Pagamento);
    DBGrid1->setReadOnly(true);
    DBGrid1->horizontalHeader()->setFont(ui::look::defaultFont());
    const auto coluna = [this](const char* campo, const char* titulo, int largura) {
        ui::Column* c = DBGrid1->addColumn(QLatin1String(campo), QString::fromUtf8(titulo), largura);
        c->setTitleAlignment(Qt::AlignCenter);
    };
    coluna("CODIGO_CONDICAO_PAGAMENTO", "Condição", 107);
    coluna("DESCRICAO", "Descrição", 349);
    coluna("SITUACAO", "Situação", 100);
    DBGrid1->onDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->onTitleClick = [this](ui::Column* column) { OnCliqueTitulo(column); };

    B_Print->setEnabled(true);
    B_Novo->onClick = [this](QObject* s) { B_NovoClick(s); };

    // "Copiar" goes with the record commands, before the divider that follows "Exclui".
    B_Copia = create<ui::SpeedButton>(QStringLiteral("B_Copia"), ToolBar1, QStringLiteral("&Copiar"),
                                      QStringLiteral("Copia a condição corrente com parcelas e permissões"));
    B_Copia->setFixedSize(B_Exclui->size());
    // Placed by position, right after B_Exclui; if the toolbar's layout is not a box layout, the
    // button stays where its creation put it.
    if (auto* linha = qobject_cast<QBoxLayout*>(ToolBar1->layout()))
        linha->insertWidget(linha->indexOf(B_Exclui) + 1, B_Copia);
    B_Copia->onClick = [this](QObject* s) { B_CopiaClick(s); };
    Copia1 = create<ui::MenuItem>(QStringLiteral("Copia1"), PopupMenu1, QStringLiteral("&Copiar condição"),
                                  QKeySequence());
    // The menu item clicks the button instead of calling the handler, so both ways of copying
    // follow one path.
    Copia1->onClick = [this](QObject*) { B_Copia->click(); };

    MainTable = Q_Condicao_Pagamento;
    m_detalhe = new TF_Condicao_Pagamento_Detalhe(*this, *DS_Condicao_Pagamento); // freed with this screen
    F_Condicao_Pagamento_Detalhe = m_detalhe;
}

// Each global is cleared only if it still refers to this screen or its editor, so that destroying
// an old instance does not wipe the reference to another one.
TF_Condicao_Pagamento::~TF_Condicao_Pagamento()
{
    if (F_Condicao_Pagamento == this)
        F_Condicao_Pagamento = nullptr;
    if (F_Condicao_Pagamento_Detalhe == m_detalhe)
        F_Condicao_Pagamento_Detalhe = nullptr;
}

void TF_Condicao_Pagamento::B_NovoClick(QObject*)
{
    // A new condition is written whole when the clerk saves it: its header and the child rows its
    // dialogs save before stay in one transaction until the editor is left (see Novo there), so no
    // one sees it half made and a crash leaves nothing of it.
    data::HeldTransaction novaCondicao(Q_Condicao_Pagamento->database());
    // An exception from the editor skips both the commit and the reload below.
    m_detalhe->NovoRegistro(*Q_Condicao_Pagamento);
    // Commits before the reload, so the list is read again only once the new condition is stored.
    novaCondicao.commit();
    // The new condition's state ("Situação") as its installments left it.
    releLista(chaveAtual(), Q_Condicao_Pagamento->recNo());
}

// The inherited handler runs first, then the editor. Unlike a new condition, a change is not held
// in one transaction here. The reload comes last because the editor may have altered installments,
// and with them the state shown in the grid.
void TF_Condicao_Pagamento::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    m_detalhe->AlteraRegistro(*Q_Condicao_Pagamento);
    releLista(chaveAtual(), Q_Condicao_Pagamento->recNo());
}

void TF_Condicao_Pagamento::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    // Copying creates a condition, so the button and its menu item follow the insert permission.
    B_Copia->setEnabled(!NO_Insert);
    Copia1->setEnabled(!NO_Insert);
}

// Key of the current row. The query must be open and on a row; the delete and copy handlers check
// this before calling.
qint64 TF_Condicao_Pagamento::chaveAtual() const
{
    return Q_Condicao_Pagamento->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->asInteger();
}

// Reads the list again and returns to the condition with key `chave`. When that key is gone it
// falls back to row number `linha`: after deleting row 5 of 8, row 5 is the condition that used to
// be sixth. Both values must be taken before the call, since closing the query loses the current
// row.
void TF_Condicao_Pagamento::releLista(qint64 chave, int linha)
{
    Q_Condicao_Pagamento->close();
    Q_Condicao_Pagamento->open();
    if (Q_Condicao_Pagamento->locate(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), chave))
        return;
    if (!Q_Condicao_Pagamento->isEmpty())
        Q_Condicao_Pagamento->setRecNoOrLast(linha);
}

void TF_Condicao_Pagamento::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (!Q_Condicao_Pagamento->active() || Q_Condicao_Pagamento->isEmpty())
        return;
    const qint64 chave = chaveAtual();
    const QString nome = QStringLiteral("%1 - %2").arg(
        Q_Condicao_Pagamento->fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->asString(),
        Q_Condicao_Pagamento->fieldByName(QStringLiteral("DESCRICAO"))->asString());
    // Use is checked before the question, so the clerk is not asked to confirm a delete that would
    // then be refused. The message names what uses the condition.
    const QStringList usam = payment_conditions::tabelasQueUsam(chave);
    if (!usam.isEmpty()) {
        application().dialogs().messageBox(
            Catalogue::tr("A condição de pagamento \"%1\" não pode ser excluída: está em uso em %2.")
                .arg(nome, usam.join(QStringLiteral(", "))),
            ui::MessageIcon::Warning, ui::MessageButtons::Ok);
        return;
    }
    // The summary of what the condition owns goes into the question; when it is empty, the shorter
    // question is asked.
    const QString resumo = payment_conditions::resumoDaCondicao(chave);
    const QString pergunta = resumo.isEmpty()
                                 ? Catalogue::tr("Deseja excluir a condição de pagamento \"%1\"?").arg(nome)
                                 : Catalogue::tr("A condição de pagamento \"%1\" %2.\nDeseja excluí-la com tudo o que possui?")
                                       .arg(nome, resumo);
    // No is the default button, and any answer other than Yes leaves the condition untouched.
    if (application().dialogs().messageBox(pergunta, ui::MessageIcon::Confirmation, ui::MessageButtons::YesNoDefaultNo)
        != ui::ModalResult::Yes)
        return;
    // The row number is taken before the delete, because afterwards the key can no longer be found
    // and the number is all that keeps the clerk's place.
    const int linha = Q_Condicao_Pagamento->recNo();
    try {
        payment_conditions::excluiCondicao(chave);
    } catch (...) {
        // A condition another user changed or deleted meanwhile: the list shows it as it now is.
        try {
            releLista(chave, linha);
        } catch (...) {
            // The refused delete is the error the clerk must read, not this one.
        }
        // The inner handler has ended by now, so this rethrows the delete's own error even when
        // the reload failed too.
        throw;
    }
    releLista(chave, linha);
}

// Asks for the new code and then the description, and writes nothing until both are answered. An
// error in copying leaves before the reload, so the list stays as it was.
void TF_Condicao_Pagamento::B_CopiaClick(QObject*)
{
    if (!Q_Condicao_Pagamento->active() || Q_Condicao_Pagamento->isEmpty())
        return;
    const qint64 origem = chaveAtual();
    const QString codigoOrigem = Q_Condicao_Pagamento->fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->asString();
    const auto codigo = application().dialogs().inputQuery(
        Catalogue::tr("Copiar condição"), Catalogue::tr("Código da nova condição (cópia de \"%1\"):").arg(codigoOrigem),
        QString());
    // Only a missing answer stops the copy; an empty text is still an answer and goes on to
    // copiaCondicao.
    if (!codigo)
        return;
    const auto descricao = application().dialogs().inputQuery(
        Catalogue::tr("Copiar condição"), Catalogue::tr("Descrição da nova condição:"),
        Q_Condicao_Pagamento->fieldByName(QStringLiteral("DESCRICAO"))->asString());
    if (!descricao)
        return;
    const qint64 nova = payment_conditions::copiaCondicao(origem, *codigo, *descricao);
    // The reload looks for the new key, so the clerk ends on the copy and not on the original.
    releLista(nova, Q_Condicao_Pagamento->recNo());
}

void TF_Condicao_Pagamento::B_PrintClick(QObject* Sender)
{
    // Set before the inherited handler runs, so that it finds this screen's grid.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Condicao_Pagamento::DBGrid1DblClick(QObject*)
{
    // Goes through the button, so a double click does what the button does.
    B_Altera->click();
}

// Defaults of a new condition: variable ("V"), type 0, "À Vista". The key is drawn at insert and
// not at post, so it is already known while the new condition is being edited.
void TF_Condicao_Pagamento::Q_Condicao_PagamentoAfterInsert(data::DataSet& DataSet)
{
    DataSet.fieldByName(QStringLiteral("Vencimento_Programado"))->setAsInteger(0);
    DataSet.fieldByName(QStringLiteral("Limite_dias"))->setAsInteger(0);
    DataSet.fieldByName(QStringLiteral("Tipo_Pagamento"))->setAsString(QStringLiteral("V"));
    DataSet.fieldByName(QStringLiteral("Tipo_Condicao"))->setAsInteger(0);
    DataSet.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        ->setAsFloat(datamodule::ProximoSequencial(payment_conditions::kSqCondicaoPagamento));
}

// Runs after every post of the list's query and locks the radio group in the editor's header; it
// needs m_detalhe to exist.
void TF_Condicao_Pagamento::Q_Condicao_PagamentoAfterPost(data::DataSet&)
{
    m_detalhe->tela().cabecalho.DaduriDBRadioGroup1->setEnabled(false);
}

// Two checks before a condition is written: its payment type against the installments already
// stored, then its charge kind. Each refusal shows its message first, because the abort that stops
// the post says nothing itself.
void TF_Condicao_Pagamento::Q_Condicao_PagamentoBeforePost(data::DataSet& DataSet)
{
    if (const QString recusada = payment_conditions::contradicaoCondicaoGravada(DataSet); !recusada.isEmpty()) {
        application().dialogs().messageBox(recusada, ui::MessageIcon::Warning, ui::MessageButtons::Ok);
        abortSilently();
    }
    // A charge kind typed into the box must exist; the list would read it back as none.
    const QVariant especie = DataSet.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->value();
    // The charge kind is optional: null or blank text passes without a lookup.
    if (especie.isNull() || especie.toString().trimmed().isEmpty())
        return;
    // Looks the key up by itself, so any value returned proves that the charge kind exists, and
    // null means it is not registered.
    if (!datamodule::BuscaValor(QStringLiteral("VORNE_FIN.ESPECIE_COBRANCA"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                             QStringLiteral("ID_ESPECIE_COBRANCA"), especie, QString())
             .isNull())
        return;
    application().dialogs().messageBox(
        Catalogue::tr("Espécie de Cobrança \"%1\" não cadastrada! Por favor verifique.").arg(especie.toString()),
        ui::MessageIcon::Warning, ui::MessageButtons::Ok);
    abortSilently();
}
