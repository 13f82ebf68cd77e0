/*
 * Runs the editor of one payment condition. The header row comes from the caller's data source,
 * while installments, entity types, groups and charge kinds live in child queries. The constructor
 * builds the screen, wires buttons and query rules, then creates the child dialogs on the same
 * data sources. Showing the form reopens the child queries and picks the installment page that
 * fits the condition's type. Commands that add or change child rows first save pending header
 * changes, and closing, saving, starting a new record or exiting passes through validaSaida before
 * the base form acts.
 */
#include "payment_conditions/U_Condicao_Pagamento_Detalhe.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Database.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "payment_conditions/AparenciaCampos.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "payment_conditions/U_Condicao_Pagamento_Data_Emissao.h"
#include "payment_conditions/U_Condicao_Pagamento_Entidade.h"
#include "payment_conditions/U_Condicao_Pagamento_Parcela.h"
#include "payment_conditions/U_Condicao_Pagamento_Parcela_Fixa.h"
#include "payment_conditions/U_GruposPermitidosDetalhes.h"
#include "payment_conditions/U_Simula_Vencimentos.h"
#include "ui/Application.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using vorne::data::DataSetState;
using namespace vorne::ui;

vorne::GlobalRef<TF_Condicao_Pagamento_Detalhe> F_Condicao_Pagamento_Detalhe;

namespace {

const QString kSequencial = QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO");
// QT_TRANSLATE_NOOP only marks the text for the translation tools; the constant itself holds the
// Portuguese source text, which verificaCondicao hands to the message box.
const QString kMsgCondicaoInvalida = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Condição de Pagamento Inválida !"));
const QString kMsgCondicaoInvalidaEntidade = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Condição Pagamento inválida !"));

// Insert counts as editing too, so a new row that was never posted is also treated as having
// something to save.
bool editando(const data::DataSet& ds)
{
    return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert;
}

// "Equal to" a setting read from the configuration table, whatever type the column has.
bool configuracaoIgual(const QVariant& valor, const QString& esperado)
{
    // A null setting matches nothing, not even an empty expected text. Trimming lets a
    // blank-padded column value such as "METODO_H  " equal "METODO_H".
    return !valor.isNull() && valor.toString().trimmed() == esperado;
}

} // namespace

// Only a pointer to the caller's data source is kept, so the header row stays shared with the
// screen that opened this editor.
TF_Condicao_Pagamento_Detalhe::TF_Condicao_Pagamento_Detalhe(Form& owner, data::DataSource& DS_Condicao_Pagamento)
    : TF_DetailGrid2(owner), m_condicao(&DS_Condicao_Pagamento)
{
    setObjectName(QStringLiteral("F_Condicao_Pagamento_Detalhe"));
    setCaption(QStringLiteral("Detalhes Condição Pagamento"));
    setBorderStyle(BorderStyle::Sizeable);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setClientSize(811, 520);

    // m_tela must be filled before the three calls below, which read its widgets, queries and data
    // sources.
    m_tela = payment_conditions::criaFormularioCondicao(*this, *PopupMenu2, DS_Condicao_Pagamento);
    onTranslated = [this](QObject*) { m_tela.cabecalho.colocaDescricao(); };
    ligaComandos();
    ligaRegras();
    criaDialogos();
}

TF_Condicao_Pagamento_Detalhe::~TF_Condicao_Pagamento_Detalhe()
{
    // This editor's dialogs go first, in the order they were made; each clears its global
    // reference when that reference names it.
    delete m_parcela;
    delete m_entidade;
    delete m_grupos;
    delete m_parcelaFixa;
    delete m_dataEmissao;
    if (F_Condicao_Pagamento_Detalhe == this)
        F_Condicao_Pagamento_Detalhe = nullptr;
}

data::DataSet& TF_Condicao_Pagamento_Detalhe::Condicao() const
{
    // Stops the command with a readable message instead of dereferencing a missing source or
    // dataset. The test runs on every call, so methods here fetch the header through Condicao()
    // and do not keep it between events.
    if (!m_condicao || !m_condicao->dataSet())
        throw Exception(Catalogue::tr("A tela de condições de pagamento não está aberta."));
    return *m_condicao->dataSet();
}

void TF_Condicao_Pagamento_Detalhe::ligaComandos()
{
    const auto& cabecalho = m_tela.cabecalho;
    cabecalho.DaduriDBRadioGroup1->onClick = [this](QObject* s) { DaduriDBRadioGroup1Click(s); };
    cabecalho.b_simula->onClick = [this](QObject* s) { b_simulaClick(s); };

    const auto& v = m_tela.parcelas;
    v.b_adiciona->onClick = [this](QObject* s) { b_adicionaClick(s); };
    v.b_modifica->onClick = [this](QObject* s) { b_modificaClick(s); };
    v.b_exclui->onClick = [this](QObject* s) { b_excluiClick(s); };
    // Double-click on this grid presses the modify button itself, while the fixed and issue-date
    // grids call their handlers directly.
    v.DBGrid1->onDblClick = [this](QObject*) { m_tela.parcelas.b_modifica->click(); };
    const auto& f = m_tela.parcelasFixas;
    f.b_adiciona_fixa->onClick = [this](QObject* s) { b_adiciona_fixaClick(s); };
    f.b_modifica_fixa->onClick = [this](QObject* s) { b_modifica_fixaClick(s); };
    f.b_exclui_fixa->onClick = [this](QObject* s) { b_exclui_fixaClick(s); };
    f.DBGrid4->onDblClick = [this](QObject* s) { b_modifica_fixaClick(s); };
    const auto& d = m_tela.dataEmissao;
    d.b_adiciona_emissao->onClick = [this](QObject* s) { b_adiciona_emissaoClick(s); };
    d.b_modifica_emissao->onClick = [this](QObject* s) { b_modifica_emissaoClick(s); };
    d.b_exclui_emissao->onClick = [this](QObject* s) { b_exclui_emissaoClick(s); };
    d.DBGrid5->onDblClick = [this](QObject* s) { b_modifica_emissaoClick(s); };
    // The popup menu serves all three installment pages; its handlers pick the matching button
    // through naPaginaAtiva.
    Adiciona1->onClick = [this](QObject* s) { Adiciona1Click(s); };
    Modifica1->onClick = [this](QObject* s) { Modifica1Click(s); };
    Exclui1->onClick = [this](QObject* s) { Exclui1Click(s); };

    const auto& e = m_tela.entidades;
    e.b_Adiciona_Entidade->onClick = [this](QObject* s) { b_Adiciona_EntidadeClick(s); };
    e.b_Modifica_Entidade->onClick = [this](QObject* s) { b_Modifica_EntidadeClick(s); };
    e.b_Exclui_Entidade->onClick = [this](QObject* s) { b_Exclui_EntidadeClick(s); };
    e.DBGrid2->onDblClick = [this](QObject*) { m_tela.entidades.b_Modifica_Entidade->click(); };

    const auto& g = m_tela.grupos;
    g.B_AdicionaGrupo->onClick = [this](QObject* s) { B_AdicionaGrupoClick(s); };
    g.B_ModificaGrupo->onClick = [this](QObject* s) { B_ModificaGrupoClick(s); };
    g.B_ExcluiGrupo->onClick = [this](QObject* s) { B_ExcluiGrupoClick(s); };
    g.DBGrid3->onDblClick = [this](QObject*) { m_tela.grupos.B_ModificaGrupo->click(); };

    const auto& c = m_tela.especies;
    c.bAdicionaEspecie->onClick = [this](QObject* s) { bAdicionaEspecieClick(s); };
    c.bExcluiEspecie->onClick = [this](QObject* s) { bExcluiEspecieClick(s); };

    const auto& destino = m_tela.destino;
    destino.DBEdit5->onExit = [this](QObject* s) { DBEdit5Exit(s); };
    destino.DBEdit5->onKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit5KeyDown(s, k, m); };
    destino.b_especie->onClick = [this](QObject* s) { b_especieClick(s); };
    destino.DBCheckBox1->onClick = [this](QObject* s) { DBCheckBox1Click(s); };

    data::Query& especies = *m_tela.dados.Q_EspecieCobrancaPermitidas;
    // These two handlers write each posted or deleted charge kind to the database at once, so no
    // separate save is needed for that list.
    especies.afterPost = [this](data::DataSet& ds) { Q_EspecieCobrancaPermitidasAfterPost(ds); };
    especies.afterDelete = [this](data::DataSet& ds) { Q_EspecieCobrancaPermitidasAfterDelete(ds); };
}

void TF_Condicao_Pagamento_Detalhe::ligaRegras()
{
    // The rules receive this editor as their host. Through it they reach the application, the
    // header row, the total and state labels, and grupoRecusado.
    payment_conditions::ligaQ_Parcela_Condicao(*m_tela.dados.Q_Parcela_Condicao, *this);
    payment_conditions::ligaQ_Tipo_Entidade(*m_tela.dados.Q_Tipo_Entidade, *this);
    payment_conditions::ligaQ_GruposPermitidos(*m_tela.dados.Q_GruposPermitidos, *this);
}

void TF_Condicao_Pagamento_Detalhe::criaDialogos()
{
    // Each dialog is kept twice: the member is what this editor uses and deletes, the global is
    // what other code can reach. The variable, fixed and issue-date dialogs share one installment
    // data source, so all three edit the current row of the same query.
    const payment_conditions::DadosCondicao& d = m_tela.dados;
    F_Condicao_Pagamento_Parcela = m_parcela = new TF_Condicao_Pagamento_Parcela(*this, *d.DS_Parcela_Condicao, *m_condicao);
    F_Condicao_Pagamento_Entidade = m_entidade = new TF_Condicao_Pagamento_Entidade(*this, *d.DS_TipoEntidade);
    F_GruposPermitidosDetalhes = m_grupos = new TF_GruposPermitidosDetalhes(*this, *d.DS_GruposPermitidos);
    F_Condicao_Pagamento_Parcela_Fixa = m_parcelaFixa = new TF_Condicao_Pagamento_Parcela_Fixa(*this, *d.DS_Parcela_Condicao);
    F_Condicao_Pagamento_Data_Emissao = m_dataEmissao = new TF_Condicao_Pagamento_Data_Emissao(*this, *d.DS_Parcela_Condicao);
    m_simula = new TF_Simula_Vencimentos(*this); // freed with this editor
}

// ------------------------------------------------------------------ what the rules reach

ui::Application& TF_Condicao_Pagamento_Detalhe::aplicacao() { return application(); }

data::DataSet& TF_Condicao_Pagamento_Detalhe::condicaoEditada() { return Condicao(); }

void TF_Condicao_Pagamento_Detalhe::mostraTotal(bool visivel, const QString& total)
{
    // When the total is hidden its old caption stays in the label, so a caller showing it again
    // must pass the current total.
    const payment_conditions::PaginaParcelas& v = m_tela.parcelas;
    v.TXT_Percentual->setVisible(visivel);
    v.LBL_TotalPercentual->setVisible(visivel);
    if (visivel)
        v.LBL_TotalPercentual->setCaption(total);
}

void TF_Condicao_Pagamento_Detalhe::mostraSituacao(const QString& situacao)
{
    m_tela.cabecalho.LBL_Situacao->setCaption(situacao);
}

void TF_Condicao_Pagamento_Detalhe::grupoRecusado()
{
    // The rules are wired before criaDialogos creates the group dialog, so a call may arrive while
    // there is none. Otherwise both boxes are emptied and focus returns to the first, ready for
    // another group.
    if (!m_grupos)
        return;
    m_grupos->DBEdit2->clear();
    m_grupos->DBEdit3->clear();
    m_grupos->DBEdit2->setFocus();
}

// ------------------------------------------------------------------ showing

void TF_Condicao_Pagamento_Detalhe::FormShow(QObject* Sender)
{
    FirstTabField = m_tela.cabecalho.DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    data::DataSet& condicao = Condicao();
    // A new row always counts as writable; for an existing one NO_Update decides. validaSaida
    // reads this flag later to know whether leaving must be validated.
    m_podeGravar = condicao.state() == DataSetState::Insert || !NO_Update;

    // The installment query is reopened without a parameter being set here; the other child
    // queries get the header key through reabreFilha.
    reabre(*m_tela.dados.Q_Parcela_Condicao);
    reabreFilha(*m_tela.dados.Q_Tipo_Entidade, QStringLiteral("sequencial"), false);
    reabreFilha(*m_tela.dados.Q_GruposPermitidos, QStringLiteral("sequencial_condicao_pagamento"), true);

    const payment_conditions::CabecalhoCondicao& cabecalho = m_tela.cabecalho;
    const QVariant calculo = datamodule::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO"));
    // The third choice, index 2, is the issue-date type. It is offered only when the calculation
    // setting is METODO_H or METODO_M.
    cabecalho.DaduriDBRadioGroup1->setItemVisible(2, configuracaoIgual(calculo, QStringLiteral("METODO_H"))
                                                         || configuracaoIgual(calculo, QStringLiteral("METODO_M")));

    // Only "V" and "F" are tested, so any other value, an empty one included, opens the issue-date
    // page and locks the second radio group.
    const QString tipo = condicao.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString();
    if (tipo == u"V") {
        mostraParcelas(m_tela.parcelas.TabSheet1);
        cabecalho.cxDBRadioGroup1->setEnabled(true);
    } else if (tipo == u"F") {
        mostraParcelas(m_tela.parcelasFixas.TabSheet5);
        cabecalho.cxDBRadioGroup1->setEnabled(true);
    } else {
        mostraParcelas(m_tela.dataEmissao.TabSheet6);
        cabecalho.cxDBRadioGroup1->setEnabled(false);
    }

    // The destination page is hidden only when the setting reads as the number zero. "0" and "0.0"
    // hide it, while null, an empty text, "abc" and "1" leave it visible.
    const QVariant destino = datamodule::ValorConfiguracao(QStringLiteral("Utiliza_Destino_Condicao_Pgto"));
    bool numero = false;
    const double usaDestino = destino.toString().toDouble(&numero);
    m_tela.destino.TabSheet3->setTabVisible(destino.isNull() || !numero || usaDestino != 0);

    // The type can be chosen only while the condition is new. This must come after the page choice
    // above: a new row with an empty type has just had cxDBRadioGroup1 disabled there, and it is
    // enabled again here.
    if (condicao.state() == DataSetState::Insert) {
        cabecalho.DaduriDBRadioGroup1->setEnabled(true);
        cabecalho.cxDBRadioGroup1->setEnabled(true);
    } else {
        cabecalho.DaduriDBRadioGroup1->setEnabled(false);
    }

    reabreFilha(*m_tela.dados.Q_EspecieCobrancaPermitidas, QStringLiteral("sequencial_condicao_pagamento"), false);
}

void TF_Condicao_Pagamento_Detalhe::FormActivate(QObject* Sender)
{
    // The base handler goes first so that, whatever it does to the buttons, b_simula ends up
    // enabled.
    TF_DetailGrid2::FormActivate(Sender);
    // The preview changes nothing: a view-only editor offers it too.
    m_tela.cabecalho.b_simula->setEnabled(true);
}

void TF_Condicao_Pagamento_Detalhe::mostraParcelas(TabSheet* pagina)
{
    // Exactly one of the three installment pages stays visible. It is made visible before being
    // activated below.
    for (TabSheet* p : {m_tela.parcelas.TabSheet1, m_tela.parcelasFixas.TabSheet5, m_tela.dataEmissao.TabSheet6})
        p->setTabVisible(p == pagina);
    m_tela.PageControl1->setActivePage(pagina);
}

void TF_Condicao_Pagamento_Detalhe::reabre(data::Query& query)
{
    // Closing and opening again runs the query afresh, so the grid shows what the database holds
    // now.
    query.close();
    query.open();
}

void TF_Condicao_Pagamento_Detalhe::reabreFilha(data::Query& query, const QString& parametro, bool inteiro)
{
    // The parameter is replaced while the query is closed and takes effect on the open below. The
    // inteiro flag selects whether the header key is passed as an integer or as a float, since the
    // child queries are not all given the same type.
    query.close();
    data::Field* chave = Condicao().fieldByName(kSequencial);
    if (inteiro)
        query.paramByName(parametro).setAsInteger(chave->asInteger());
    else
        query.paramByName(parametro).setAsFloat(chave->asFloat());
    query.open();
}

void TF_Condicao_Pagamento_Detalhe::DaduriDBRadioGroup1Click(QObject*)
{
    data::DataSet& condicao = Condicao();
    // The index is -1 when nothing is selected; that and anything above 2 is ignored, leaving both
    // page and row untouched.
    const int indice = m_tela.cabecalho.DaduriDBRadioGroup1->itemIndex();
    if (indice < 0 || indice > 2)
        return;
    mostraParcelas(indice == 0   ? m_tela.parcelas.TabSheet1
                   : indice == 1 ? m_tela.parcelasFixas.TabSheet5
                                 : m_tela.dataEmissao.TabSheet6);
    if (!editando(condicao))
        condicao.edit();
    // Only the issue-date choice stores 1. Index 0 and index 1 both store 0, so this field alone
    // does not tell variable from fixed installments. The value is read again by validaSaida.
    condicao.fieldByName(QStringLiteral("tipo_condicao"))->setAsInteger(indice == 2 ? 1 : 0);
    m_tela.cabecalho.cxDBRadioGroup1->setEnabled(indice != 2);
}

// ------------------------------------------------------------------ saving the header first

void TF_Condicao_Pagamento_Detalhe::verificaCondicao(const QString& mensagem)
{
    // Tests the text in the box rather than the field, so a code just typed counts even before it
    // reaches the row. An empty text and "0" are both refused.
    const QString codigo = m_tela.cabecalho.DBEdit1->text();
    if (!codigo.isEmpty() && codigo != u"0")
        return;
    application().dialogs().messageBox(mensagem, MessageIcon::Error, MessageButtons::Ok);
    m_tela.cabecalho.DBEdit1->setFocus();
    // Ends the calling command without a second message. Callers rely on this: they check no
    // result and go straight on to saving.
    abortSilently();
}

void TF_Condicao_Pagamento_Detalhe::gravaCondicaoCompleta()
{
    // The cast is unchecked, so the caller's data source must be backed by a data::Query.
    auto& condicao = static_cast<data::Query&>(Condicao());
    // Skips the save only for a row that has a key and no edit in progress. With key 57 in browse
    // state it returns; with key 57 in Edit, or with key 0 in any state, it saves.
    if (condicao.fieldByName(kSequencial)->asInteger() != 0 && !editando(condicao))
        return;
    // Moves text still sitting in the code box into the field. It must precede the read below, or
    // the search after reopening would look for the old code.
    m_tela.cabecalho.DBEdit1->updateRecord();
    // Copied before the query closes, because the code is what finds the same condition again
    // among the reopened rows.
    const QString codigo = condicao.fieldByName(QStringLiteral("codigo_condicao_pagamento"))->asString();
    Grava();
    condicao.close();
    condicao.open();
    if (!condicao.locate(QStringLiteral("codigo_condicao_pagamento"), codigo)) {
        // Any other row would receive the new child row: the command stops, and so does the
        // editor, whose boxes now show another condition.
        application().dialogs().messageBox(
            Catalogue::tr("A condição de pagamento \"%1\" foi gravada, mas não está na lista da tela "
                                "(verifique o filtro). Abra-a novamente para continuar.")
                .arg(codigo),
            MessageIcon::Error, MessageButtons::Ok);
        // Cancel is set before the abort because nothing after abortSilently runs.
        setModalResult(ModalResult::Cancel);
        abortSilently();
    }
    // The row goes back to Edit, so header changes can continue and the next add command runs this
    // full save again.
    condicao.edit();
}

// The lighter save: it posts pending header changes and resumes editing without closing the query,
// so the current row needs no search. A row that is not being edited is left alone, and nothing is
// saved.
void TF_Condicao_Pagamento_Detalhe::gravaCondicaoCurta()
{
    data::DataSet& condicao = Condicao();
    if (!editando(condicao))
        return;
    Grava();
    condicao.edit();
}

// ------------------------------------------------------------------ installments

void TF_Condicao_Pagamento_Detalhe::b_adicionaClick(QObject*)
{
    // The order matters: the code is checked, the header is saved and found again, and only then
    // is an installment added, so the child row has a stored condition to belong to.
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCompleta();
    m_parcela->NovoRegistro(*m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_modificaClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    // The dialog follows the selected type, not the visible page. The default branch takes index 2
    // and also -1, when no type is selected.
    switch (m_tela.cabecalho.DaduriDBRadioGroup1->itemIndex()) {
    case 0:
        m_parcela->AlteraRegistro(*m_tela.dados.Q_Parcela_Condicao);
        break;
    case 1:
        m_parcelaFixa->AlteraRegistro(*m_tela.dados.Q_Parcela_Condicao);
        break;
    default:
        m_dataEmissao->AlteraRegistro(*m_tela.dados.Q_Parcela_Condicao);
        break;
    }
}

void TF_Condicao_Pagamento_Detalhe::b_excluiClick(QObject*)
{
    // With no installment there is nothing to delete, so the command ends without calling the
    // dialog.
    if (m_tela.dados.Q_Parcela_Condicao->isEmpty())
        return;
    m_parcela->ExcluiRegistro(*m_tela.dados.Q_Parcela_Condicao);
    reabre(*m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_adiciona_fixaClick(QObject*)
{
    // Same check and full save as in b_adicionaClick, followed by a refetch once the dialog
    // returns.
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCompleta();
    m_parcelaFixa->NovoRegistro(*m_tela.dados.Q_Parcela_Condicao);
    reabre(*m_tela.dados.Q_Parcela_Condicao); // numbering and state line follow
}

void TF_Condicao_Pagamento_Detalhe::b_modifica_fixaClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_parcelaFixa->AlteraRegistro(*m_tela.dados.Q_Parcela_Condicao);
    reabre(*m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_exclui_fixaClick(QObject*)
{
    if (m_tela.dados.Q_Parcela_Condicao->isEmpty())
        return;
    m_parcela->ExcluiRegistro(*m_tela.dados.Q_Parcela_Condicao);
    reabre(*m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_adiciona_emissaoClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCompleta();
    m_dataEmissao->NovoRegistro(*m_tela.dados.Q_Parcela_Condicao);
    reabre(*m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_modifica_emissaoClick(QObject*)
{
    // Changing a rule uses the short save: the installment query must stay on the selected row,
    // which AlteraRegistro is about to edit. The refetch waits until the dialog is done.
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_dataEmissao->AlteraRegistro(*m_tela.dados.Q_Parcela_Condicao);
    reabre(*m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_exclui_emissaoClick(QObject*)
{
    if (m_tela.dados.Q_Parcela_Condicao->isEmpty())
        return;
    m_dataEmissao->ExcluiRegistro(*m_tela.dados.Q_Parcela_Condicao);
    reabre(*m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_simulaClick(QObject*)
{
    // Nothing is saved first. The type is taken from the header field as it stands, while the
    // due-date rules are obtained from the key alone.
    data::DataSet& condicao = Condicao();
    const qint64 chave = condicao.fieldByName(kSequencial)->asInteger();
    m_simula->Simula(condicao.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString(),
                                 payment_conditions::regrasDeVencimento(chave));
}

SpeedButton* TF_Condicao_Pagamento_Detalhe::naPaginaAtiva(SpeedButton* variavel, SpeedButton* fixa,
                                                          SpeedButton* emissao) const
{
    QWidget* pagina = m_tela.PageControl1->activePage();
    // Any page other than the first two yields the third button, so the arguments must be passed
    // in the order variable, fixed, issue date.
    return pagina == m_tela.parcelas.TabSheet1 ? variavel : pagina == m_tela.parcelasFixas.TabSheet5 ? fixa : emissao;
}

void TF_Condicao_Pagamento_Detalhe::Adiciona1Click(QObject*)
{
    // Pressing the page's own button makes the menu follow the same checks and saves as the
    // button.
    naPaginaAtiva(m_tela.parcelas.b_adiciona, m_tela.parcelasFixas.b_adiciona_fixa, m_tela.dataEmissao.b_adiciona_emissao)->click();
}

void TF_Condicao_Pagamento_Detalhe::Modifica1Click(QObject*)
{
    naPaginaAtiva(m_tela.parcelas.b_modifica, m_tela.parcelasFixas.b_modifica_fixa, m_tela.dataEmissao.b_modifica_emissao)->click();
}

void TF_Condicao_Pagamento_Detalhe::Exclui1Click(QObject*)
{
    naPaginaAtiva(m_tela.parcelas.b_exclui, m_tela.parcelasFixas.b_exclui_fixa, m_tela.dataEmissao.b_exclui_emissao)->click();
}

// ------------------------------------------------------------------ entity types and groups

void TF_Condicao_Pagamento_Detalhe::b_Adiciona_EntidadeClick(QObject*)
{
    // Entity types and groups use the short save, which keeps the header query open on its current
    // row while the child dialog works.
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_entidade->NovoRegistro(*m_tela.dados.Q_Tipo_Entidade);
}

void TF_Condicao_Pagamento_Detalhe::b_Modifica_EntidadeClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalidaEntidade);
    gravaCondicaoCurta();
    m_entidade->AlteraRegistro(*m_tela.dados.Q_Tipo_Entidade);
}

void TF_Condicao_Pagamento_Detalhe::b_Exclui_EntidadeClick(QObject*)
{
    if (m_tela.dados.Q_Tipo_Entidade->isEmpty())
        return;
    m_entidade->ExcluiRegistro(*m_tela.dados.Q_Tipo_Entidade);
}

void TF_Condicao_Pagamento_Detalhe::B_AdicionaGrupoClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_grupos->NovoRegistro(*m_tela.dados.Q_GruposPermitidos);
}

void TF_Condicao_Pagamento_Detalhe::B_ModificaGrupoClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_grupos->AlteraRegistro(*m_tela.dados.Q_GruposPermitidos);
}

void TF_Condicao_Pagamento_Detalhe::B_ExcluiGrupoClick(QObject*)
{
    if (m_tela.dados.Q_GruposPermitidos->isEmpty())
        return;
    m_grupos->ExcluiRegistro(*m_tela.dados.Q_GruposPermitidos);
}

// ------------------------------------------------------------------ allowed charge kinds

void TF_Condicao_Pagamento_Detalhe::bAdicionaEspecieClick(QObject*)
{
    // Saves pending header changes before the search, since both the search and the new row use
    // the header key.
    gravaCondicaoCurta();
    const QString sql = payment_conditions::SQLEspeciesNaoPermitidas(Condicao().fieldByName(kSequencial)->asFloat());
    const QVariant especie = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString());
    // A null result means no kind was picked; nothing has been inserted yet and no sequence number
    // was taken.
    if (especie.isNull())
        return;
    data::Query& permitidas = *m_tela.dados.Q_EspecieCobrancaPermitidas;
    // post() triggers the after-post handler, so a database error surfaces inside this block.
    // Reopening then discards the unfinished row before the error travels on to the caller.
    try {
        permitidas.insert();
        permitidas.fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_ESP_COB"))
            ->setAsFloat(datamodule::ProximoSequencial(payment_conditions::kSqCondicaoPagamentoEspCob));
        permitidas.fieldByName(kSequencial)->setValue(Condicao().fieldByName(kSequencial)->value());
        permitidas.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->setValue(especie);
        permitidas.post();
    } catch (...) {
        reabre(permitidas);
        throw;
    }
    // Reopened after success too, so the grid lists the new row as the query returns it.
    reabre(permitidas);
}

void TF_Condicao_Pagamento_Detalhe::bExcluiEspecieClick(QObject*)
{
    if (m_tela.dados.Q_EspecieCobrancaPermitidas->isEmpty())
        return;
    // The header is saved before the question, so answering No cancels only the deletion and
    // leaves the header saved.
    gravaCondicaoCurta();
    if (application().dialogs().messageBox(Catalogue::tr("Deseja excluir registro?"), MessageIcon::Confirmation,
                                           MessageButtons::YesNo)
        != ModalResult::Yes)
        return;
    try {
        // The after-delete handler applies the deletion during this call, so a refusal by the
        // database lands in the catch below.
        m_tela.dados.Q_EspecieCobrancaPermitidas->deleteRecord();
    } catch (...) {
        // The list must show what the database holds, not a row deleted only in the cache.
        reabre(*m_tela.dados.Q_EspecieCobrancaPermitidas);
        throw;
    }
}

void TF_Condicao_Pagamento_Detalhe::Q_EspecieCobrancaPermitidasAfterPost(data::DataSet& DataSet)
{
    // Sends the cached change to the database, then marks it as done. If applyUpdates throws,
    // commitUpdates is not reached and the error leaves through post() to the method that inserted
    // the row.
    DataSet.applyUpdates();
    DataSet.commitUpdates();
}

void TF_Condicao_Pagamento_Detalhe::Q_EspecieCobrancaPermitidasAfterDelete(data::DataSet& DataSet)
{
    // Same order as after a post: the cached deletion is dropped from the cache only once the
    // database has accepted it.
    DataSet.applyUpdates();
    DataSet.commitUpdates();
}

// ------------------------------------------------------------------ destination

void TF_Condicao_Pagamento_Detalhe::b_especieClick(QObject*)
{
    m_tela.destino.DBEdit5->setFocus();
    // The search form is shared through a global, so the statement left by an earlier search is
    // cleared before this one is added.
    F_PesquisaGlobal->Query->sql().clear();
    F_PesquisaGlobal->Query->sql().add(QStringLiteral(
        "SELECT Descricao \"Descrição\", Id_Especie_Cobranca \"Código\" FROM VORNE_FIN.Especie_Cobranca"));
    // The second selected column is the code, so Open() returns the charge kind's id and not its
    // description.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant especie = F_PesquisaGlobal->Open();
    if (especie.isNull())
        return;
    data::DataSet& condicao = Condicao();
    if (!editando(condicao))
        condicao.edit();
    condicao.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->setValue(especie);
    // Setting the field from code does not leave the box, so the exit handler is called directly
    // to bring the description into line with the new id.
    DBEdit5Exit(m_tela.destino.b_especie);
}

void TF_Condicao_Pagamento_Detalhe::DBEdit5KeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    // F3 presses the search button, so keyboard and mouse take the same path.
    if (Key == Qt::Key_F3)
        m_tela.destino.b_especie->click();
}

void TF_Condicao_Pagamento_Detalhe::DBEdit5Exit(QObject*)
{
    data::DataSet& condicao = Condicao();
    // Leaving the box of a condition no longer being edited (the window closing) changes nothing.
    if (!editando(condicao))
        return;
    const QVariant descricao = datamodule::BuscaValor(
        QStringLiteral("VORNE_FIN.Especie_Cobranca"), QStringLiteral("Descricao"), QStringLiteral("Id_Especie_Cobranca"),
        condicao.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->value(), QString());
    // A null lookup result turns into an empty text, which clears the previous description instead
    // of leaving it beside another code.
    condicao.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))->setAsString(descricao.toString());
}

void TF_Condicao_Pagamento_Detalhe::DBCheckBox1Click(QObject*)
{
    payment_conditions::habilitaCampo(m_tela.destino.DBEdit3, m_tela.destino.DBCheckBox1->isChecked());
}

// ------------------------------------------------------------------ leaving

void TF_Condicao_Pagamento_Detalhe::validaTotalParcelas(const QString& TipoPagamento, double TipoCondicao)
{
    // Passes this editor as host, so the shared rule can reach the header, the labels and the
    // message dialogs while it checks the installments.
    payment_conditions::validaTotalParcelas(*this, *m_tela.dados.Q_Parcela_Condicao, TipoPagamento, TipoCondicao);
}

void TF_Condicao_Pagamento_Detalhe::validaSaida()
{
    // Whoever can only look cannot totalise either: a view-only editor always closes.
    if (!m_podeGravar)
        return;
    data::DataSet& condicao = Condicao();
    // The rule returns no value, so a refused total can stop the caller only by throwing. The
    // second argument is the field set by the type radio group: 1 for issue date, 0 otherwise.
    validaTotalParcelas(condicao.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString(),
                        condicao.fieldByName(QStringLiteral("TIPO_CONDICAO"))->asFloat());
}

void TF_Condicao_Pagamento_Detalhe::FormClose(QObject* Sender, CloseAction& Action)
{
    // Validation precedes the base handler, so an exception here keeps the base from going on with
    // the close. The new, save and exit buttons below follow the same order.
    validaSaida();
    TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Condicao_Pagamento_Detalhe::B_NovoClick(QObject* Sender)
{
    validaSaida();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Condicao_Pagamento_Detalhe::Novo()
{
    // Commits any transaction still held on this database before the new record starts, so the
    // earlier work does not depend on what happens to the new one.
    MainTable->database().commitHeldTransaction();
    TF_DetailGrid2::Novo();
}

void TF_Condicao_Pagamento_Detalhe::B_GravaClick(QObject* Sender)
{
    validaSaida();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Condicao_Pagamento_Detalhe::B_SairClick(QObject* Sender)
{
    validaSaida();
    TF_DetailGrid2::B_SairClick(Sender);
}

bool TF_Condicao_Pagamento_Detalhe::validaVencimento()
{
    // Hands the current installment query to the shared due-date rule and returns its verdict
    // unchanged.
    return payment_conditions::validaVencimento(*this, *m_tela.dados.Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::validaPorcentagem()
{
    payment_conditions::validaPorcentagem(*this);
}
