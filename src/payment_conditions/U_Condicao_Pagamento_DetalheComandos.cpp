// TF_Condicao_Pagamento_Detalhe: showing, the child-list commands, the destination tab and
// leaving. The window's construction is in U_Condicao_Pagamento_Detalhe.cpp.
#include "U_Condicao_Pagamento_Detalhe.h"

#include "AparenciaCampos.h"
#include "RegrasCondicaoPagamento.h"
#include "SharedServices.h"
#include "TF_PesquisaGlobal.h"
#include "TF_PesquisaGlobal5.h"
#include "U_Condicao_Pagamento_Dados.h"
#include "U_Condicao_Pagamento_Data_Emissao.h"
#include "U_Condicao_Pagamento_Entidade.h"
#include "U_Condicao_Pagamento_Parcela.h"
#include "U_Condicao_Pagamento_Parcela_Fixa.h"
#include "U_GruposPermitidosDetalhes.h"
#include "U_Simula_Vencimentos.h"
#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/Database.h"
#include "data/Query.h"
#include "ui/Application.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataControls.h"
#include "ui/PageControl.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using vorne::data::DataSetState;
using namespace vorne::ui;

namespace {

const QString kSequencial = QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO");
const QString kMsgCondicaoInvalida = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Condição de Pagamento Inválida !"));
const QString kMsgCondicaoInvalidaEntidade = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Condição Pagamento inválida !"));

// True for a changed row and for a new one. Handlers use it to decide whether the header needs
// saving, or whether edit() must come before a field is written.
bool editando(const data::DataSet& ds)
{
    return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert;
}

// "Equal to" a setting read from the configuration table, whatever type the column has.
bool configuracaoIgual(const QVariant& valor, const QString& esperado)
{
    // Compared as text, so numeric and text columns both work and blanks around the value do not
    // matter. A null setting equals nothing, not even an empty expected text.
    return !valor.isNull() && valor.toString().trimmed() == esperado;
}

} // namespace

// Gives the rules their way back into this window. The three child queries are linked first,
// because the local set is spent once it is moved into m_regras, which the checks on leaving use.
// The callbacks hold this, so the rules must not run once the editor is gone.
void TF_Condicao_Pagamento_Detalhe::ligaRegras()
{
    pagamento::RegrasCondicaoPagamento regras;
    regras.aplicacao = &application();
    regras.condicao = [this]() -> data::DataSet& { return Condicao(); };
    regras.mostraTotal = [this](bool visivel, const QString& total) {
        TXT_Percentual->setVisible(visivel);
        LBL_TotalPercentual->setVisible(visivel);
        if (visivel)
            LBL_TotalPercentual->setCaption(total);
    };
    regras.mostraSituacao = [this](const QString& situacao) { LBL_Situacao->setCaption(situacao); };
    regras.grupoRecusado = [this] {
        // Without a group dialog there is nothing to clear. Otherwise both boxes are emptied and
        // the focus returns to the first, ready for another group.
        if (!m_grupos)
            return;
        m_grupos->DBEdit2->clear();
        m_grupos->DBEdit3->clear();
        m_grupos->DBEdit2->setFocus();
    };
    pagamento::ligaQ_Parcela_Condicao(*Q_Parcela_Condicao, regras);
    pagamento::ligaQ_Tipo_Entidade(*Q_Tipo_Entidade, regras);
    pagamento::ligaQ_GruposPermitidos(*Q_GruposPermitidos, regras);
    m_regras = std::move(regras);
}

// ------------------------------------------------------------------ showing

void TF_Condicao_Pagamento_Detalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    data::DataSet& condicao = Condicao();
    // Taken once per showing. A new condition counts as savable even when NO_Update is set; an
    // existing one opened with NO_Update gives false, and validaSaida then skips its check.
    m_podeGravar = condicao.state() == DataSetState::Insert || !NO_Update;

    reabre(*Q_Parcela_Condicao);
    reabreFilha(*Q_Tipo_Entidade, QStringLiteral("sequencial"), false);
    reabreFilha(*Q_GruposPermitidos, QStringLiteral("sequencial_condicao_pagamento"), true);

    const QVariant calculo = library::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO"));
    // Option 2, billing period, is offered for METODO_H and METODO_M. A null setting or another
    // value hides it.
    DaduriDBRadioGroup1->setItemVisible(2, configuracaoIgual(calculo, QStringLiteral("METODO_H"))
                                               || configuracaoIgual(calculo, QStringLiteral("METODO_M")));

    const QString tipo = condicao.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString();
    if (tipo == u"V") {
        mostraParcelas(TabSheet1);
        cxDBRadioGroup1->setEnabled(true);
    } else if (tipo == u"F") {
        mostraParcelas(TabSheet5);
        cxDBRadioGroup1->setEnabled(true);
    } else {
        // Reached by every type other than V and F, an empty one included. cxDBRadioGroup1 is
        // locked here just as DaduriDBRadioGroup1Click locks it for option 2.
        mostraParcelas(TabSheet6);
        cxDBRadioGroup1->setEnabled(false);
    }

    const QVariant destino = library::ValorConfiguracao(QStringLiteral("Utiliza_Destino_Condicao_Pgto"));
    bool numero = false;
    const double usaDestino = destino.toString().toDouble(&numero);
    // Hidden just when the setting reads as the number zero: "0" hides the tab, while "1", a null
    // or a text such as "S" leaves it visible. A failed conversion also yields 0, so the flag has
    // to be tested first.
    TabSheet3->setTabVisible(destino.isNull() || !numero || usaDestino != 0);

    // Has to follow the choice by type above: for a new condition it undoes the lock on
    // cxDBRadioGroup1 that the last branch may have set.
    if (condicao.state() == DataSetState::Insert) {
        DaduriDBRadioGroup1->setEnabled(true);
        cxDBRadioGroup1->setEnabled(true);
    } else {
        DaduriDBRadioGroup1->setEnabled(false);
    }

    reabreFilha(*Q_EspecieCobrancaPermitidas, QStringLiteral("sequencial_condicao_pagamento"), false);
}

void TF_Condicao_Pagamento_Detalhe::FormActivate(QObject* Sender)
{
    TF_DetailGrid2::FormActivate(Sender);
    // The preview changes nothing: a view-only editor offers it too.
    b_simula->setEnabled(true);
}

// The page must be one of the three below, or no installment tab stays visible. Adiciona1Click,
// Modifica1Click and Exclui1Click later read the active page set here to find their button.
void TF_Condicao_Pagamento_Detalhe::mostraParcelas(TabSheet* pagina)
{
    for (TabSheet* p : {TabSheet1, TabSheet5, TabSheet6})
        p->setTabVisible(p == pagina);
    PageControl1->setActivePage(pagina);
}

void TF_Condicao_Pagamento_Detalhe::reabre(data::Query& query)
{
    query.close();
    query.open();
}

void TF_Condicao_Pagamento_Detalhe::reabreFilha(data::Query& query, const QString& parametro, bool inteiro)
{
    // Closed before the parameter changes, so that open() runs the statement with the key of the
    // condition's current row. The flag chooses whether that key is bound as an integer or as a
    // float.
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
    const int indice = DaduriDBRadioGroup1->itemIndex();
    // An index outside 0 to 2, such as -1 for no choice, leaves before the condition is put into
    // edit.
    if (indice < 0 || indice > 2)
        return;
    mostraParcelas(indice == 0 ? TabSheet1 : indice == 1 ? TabSheet5 : TabSheet6);
    if (!editando(condicao))
        condicao.edit();
    // Option 2 stores 1, while options 0 and 1 both store 0, so this field sets billing period
    // apart but does not tell variable from fixed day. validaSaida hands it to the check of the
    // total.
    condicao.fieldByName(QStringLiteral("tipo_condicao"))->setAsInteger(indice == 2 ? 1 : 0);
    cxDBRadioGroup1->setEnabled(indice != 2);
}

// ------------------------------------------------------------------ saving the header first

void TF_Condicao_Pagamento_Detalhe::verificaCondicao(const QString& mensagem)
{
    // Reads the box, not the field, so a code typed but not yet written to the row counts. The
    // comparison is on the exact text: "0" is refused, "00" passes.
    const QString codigo = DBEdit1->text();
    if (!codigo.isEmpty() && codigo != u"0")
        return;
    application().dialogs().messageBox(mensagem, MessageIcon::Error, MessageButtons::Ok);
    DBEdit1->setFocus();
    // Ends the calling handler too: the save and the dialog that follow verificaCondicao there are
    // not reached.
    abortSilently();
}

void TF_Condicao_Pagamento_Detalhe::gravaCondicaoCompleta()
{
    auto& condicao = static_cast<data::Query&>(Condicao());
    // A condition that has a key and is not being edited needs no save; with key 0 or while being
    // edited it goes on.
    if (condicao.fieldByName(kSequencial)->asInteger() != 0 && !editando(condicao))
        return;
    // Moves text still in the box into the record before the code is read, so the saved row and
    // the later search use the same code.
    DBEdit1->updateRecord();
    // Kept aside because closing the query loses the current row; after reopening, the condition
    // is found again by this code.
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
        setModalResult(ModalResult::Cancel);
        abortSilently();
    }
    // Back in edit so the header can go on being changed. The next call therefore passes the guard
    // at the top and saves and re-reads again.
    condicao.edit();
}

void TF_Condicao_Pagamento_Detalhe::gravaCondicaoCurta()
{
    // Saves without re-reading the list, so the row need not be located again. A condition not
    // being edited is left alone; a saved one returns to edit.
    data::DataSet& condicao = Condicao();
    if (!editando(condicao))
        return;
    Grava();
    condicao.edit();
}

// ------------------------------------------------------------------ installments

void TF_Condicao_Pagamento_Detalhe::b_adicionaClick(QObject*)
{
    // The order matters in the add handlers: first a usable code, then a saved condition for the
    // child row to belong to, then the dialog. An abort in either of the first two steps means no
    // dialog opens.
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCompleta();
    // No reabre here: m_parcela re-reads the list itself in its B_GravaClick and B_SairClick.
    m_parcela->NovoRegistro(*Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_modificaClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    // The dialog follows the chosen kind: 0 variable, 1 fixed day. Option 2 and no choice both go
    // to the issue-date dialog.
    switch (DaduriDBRadioGroup1->itemIndex()) {
    case 0:
        m_parcela->AlteraRegistro(*Q_Parcela_Condicao);
        break;
    case 1:
        m_parcelaFixa->AlteraRegistro(*Q_Parcela_Condicao);
        break;
    default:
        m_dataEmissao->AlteraRegistro(*Q_Parcela_Condicao);
        break;
    }
}

void TF_Condicao_Pagamento_Detalhe::b_excluiClick(QObject*)
{
    // Deleting, unlike adding and changing, saves no header first. With an empty list there is no
    // current row to delete.
    if (Q_Parcela_Condicao->isEmpty())
        return;
    m_parcela->ExcluiRegistro(*Q_Parcela_Condicao);
    reabre(*Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_adiciona_fixaClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCompleta();
    m_parcelaFixa->NovoRegistro(*Q_Parcela_Condicao);
    reabre(*Q_Parcela_Condicao); // numbering and state line follow
}

void TF_Condicao_Pagamento_Detalhe::b_modifica_fixaClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_parcelaFixa->AlteraRegistro(*Q_Parcela_Condicao);
    reabre(*Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_exclui_fixaClick(QObject*)
{
    if (Q_Parcela_Condicao->isEmpty())
        return;
    m_parcela->ExcluiRegistro(*Q_Parcela_Condicao);
    reabre(*Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_adiciona_emissaoClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCompleta();
    m_dataEmissao->NovoRegistro(*Q_Parcela_Condicao);
    reabre(*Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_modifica_emissaoClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_dataEmissao->AlteraRegistro(*Q_Parcela_Condicao);
    reabre(*Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_exclui_emissaoClick(QObject*)
{
    if (Q_Parcela_Condicao->isEmpty())
        return;
    m_dataEmissao->ExcluiRegistro(*Q_Parcela_Condicao);
    reabre(*Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::b_simulaClick(QObject*)
{
    // Nothing is saved here: the payment type is read from the current row as it stands, while the
    // due-date rules are obtained by the condition's key.
    data::DataSet& condicao = Condicao();
    const qint64 chave = condicao.fieldByName(kSequencial)->asInteger();
    F_Simula_Vencimentos->Simula(condicao.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString(),
                                 pagamento::regrasDeVencimento(chave));
}

void TF_Condicao_Pagamento_Detalhe::Adiciona1Click(QObject*)
{
    // The menu presses the button of the active installment page, so menu and button run the same
    // code. A page that is neither TabSheet1 nor TabSheet5 is taken as the issue-date one.
    QWidget* pagina = PageControl1->activePage();
    (pagina == TabSheet1 ? b_adiciona : pagina == TabSheet5 ? b_adiciona_fixa : b_adiciona_emissao)->click();
}

void TF_Condicao_Pagamento_Detalhe::Modifica1Click(QObject*)
{
    QWidget* pagina = PageControl1->activePage();
    (pagina == TabSheet1 ? b_modifica : pagina == TabSheet5 ? b_modifica_fixa : b_modifica_emissao)->click();
}

void TF_Condicao_Pagamento_Detalhe::Exclui1Click(QObject*)
{
    QWidget* pagina = PageControl1->activePage();
    (pagina == TabSheet1 ? b_exclui : pagina == TabSheet5 ? b_exclui_fixa : b_exclui_emissao)->click();
}

// ------------------------------------------------------------------ entity types and groups

void TF_Condicao_Pagamento_Detalhe::b_Adiciona_EntidadeClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_entidade->NovoRegistro(*Q_Tipo_Entidade);
}

void TF_Condicao_Pagamento_Detalhe::b_Modifica_EntidadeClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalidaEntidade);
    gravaCondicaoCurta();
    m_entidade->AlteraRegistro(*Q_Tipo_Entidade);
}

void TF_Condicao_Pagamento_Detalhe::b_Exclui_EntidadeClick(QObject*)
{
    if (Q_Tipo_Entidade->isEmpty())
        return;
    m_entidade->ExcluiRegistro(*Q_Tipo_Entidade);
}

void TF_Condicao_Pagamento_Detalhe::B_AdicionaGrupoClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_grupos->NovoRegistro(*Q_GruposPermitidos);
}

void TF_Condicao_Pagamento_Detalhe::B_ModificaGrupoClick(QObject*)
{
    verificaCondicao(kMsgCondicaoInvalida);
    gravaCondicaoCurta();
    m_grupos->AlteraRegistro(*Q_GruposPermitidos);
}

void TF_Condicao_Pagamento_Detalhe::B_ExcluiGrupoClick(QObject*)
{
    if (Q_GruposPermitidos->isEmpty())
        return;
    m_grupos->ExcluiRegistro(*Q_GruposPermitidos);
}

// ------------------------------------------------------------------ allowed charge kinds

void TF_Condicao_Pagamento_Detalhe::bAdicionaEspecieClick(QObject*)
{
    // Saved before the key is read, because the search and the new row both use it. A search that
    // returns null ends the command with nothing added.
    gravaCondicaoCurta();
    const QString sql = pagamento::SQLEspeciesNaoPermitidas(Condicao().fieldByName(kSequencial)->asFloat());
    const QVariant especie = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString());
    if (especie.isNull())
        return;
    data::Query& permitidas = *Q_EspecieCobrancaPermitidas;
    // On a failure the list is re-read, so that a half-entered row does not stay on screen, and
    // the error goes on to the caller.
    try {
        permitidas.insert();
        permitidas.fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_ESP_COB"))
            ->setAsFloat(library::ProximoSequencial(pagamento::kSqCondicaoPagamentoEspCob));
        permitidas.fieldByName(kSequencial)->setValue(Condicao().fieldByName(kSequencial)->value());
        permitidas.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->setValue(especie);
        permitidas.post();
    } catch (...) {
        reabre(permitidas);
        throw;
    }
    reabre(permitidas);
}

void TF_Condicao_Pagamento_Detalhe::bExcluiEspecieClick(QObject*)
{
    if (Q_EspecieCobrancaPermitidas->isEmpty())
        return;
    // The header is saved before the question, so it stays saved even when the answer is no.
    gravaCondicaoCurta();
    if (application().dialogs().messageBox(Catalogue::tr("Deseja excluir registro?"), MessageIcon::Confirmation,
                                           MessageButtons::YesNo)
        != ModalResult::Yes)
        return;
    try {
        Q_EspecieCobrancaPermitidas->deleteRecord();
    } catch (...) {
        // The list must show what the database holds, not a row deleted only in the cache.
        reabre(*Q_EspecieCobrancaPermitidas);
        throw;
    }
}

void TF_Condicao_Pagamento_Detalhe::Q_EspecieCobrancaPermitidasAfterPost(data::DataSet& DataSet)
{
    // applyUpdates sends the cached change to the database and commitUpdates then settles the
    // cache. If the first throws, the second is not reached and the change is not marked as
    // written.
    DataSet.applyUpdates();
    DataSet.commitUpdates();
}

void TF_Condicao_Pagamento_Detalhe::Q_EspecieCobrancaPermitidasAfterDelete(data::DataSet& DataSet)
{
    DataSet.applyUpdates();
    DataSet.commitUpdates();
}

// ------------------------------------------------------------------ destination

void TF_Condicao_Pagamento_Detalhe::b_especieClick(QObject*)
{
    DBEdit5->setFocus();
    // The search window is shared, so statement, result column and search mode are all set before
    // it opens. ResultField 2 is the second column, Id_Especie_Cobranca, not the description.
    F_PesquisaGlobal->Query->sql().clear();
    F_PesquisaGlobal->Query->sql().add(QStringLiteral(
        "SELECT Descricao \"Descrição\", Id_Especie_Cobranca \"Código\" FROM VORNE_FIN.Especie_Cobranca"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant especie = F_PesquisaGlobal->Open();
    if (especie.isNull())
        return;
    data::DataSet& condicao = Condicao();
    if (!editando(condicao))
        condicao.edit();
    condicao.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->setValue(especie);
    // Setting the field by code does not leave the box, so the exit handler is called directly to
    // fetch the description.
    DBEdit5Exit(b_especie);
}

void TF_Condicao_Pagamento_Detalhe::DBEdit5KeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F3)
        b_especie->click();
}

void TF_Condicao_Pagamento_Detalhe::DBEdit5Exit(QObject*)
{
    data::DataSet& condicao = Condicao();
    // Leaving the box of a condition no longer being edited (the window closing) changes nothing.
    if (!editando(condicao))
        return;
    const QVariant descricao = library::BuscaValor(
        QStringLiteral("VORNE_FIN.Especie_Cobranca"), QStringLiteral("Descricao"), QStringLiteral("Id_Especie_Cobranca"),
        condicao.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->value(), QString());
    // A null result becomes an empty text, so the previous kind's description does not remain
    // beside the new code.
    condicao.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))->setAsString(descricao.toString());
}

void TF_Condicao_Pagamento_Detalhe::DBCheckBox1Click(QObject*)
{
    pagamento::habilitaCampo(DBEdit3, DBCheckBox1->isChecked());
}

// ------------------------------------------------------------------ leaving

void TF_Condicao_Pagamento_Detalhe::validaTotalParcelas(const QString& TipoPagamento, double TipoCondicao)
{
    pagamento::validaTotalParcelas(m_regras, *Q_Parcela_Condicao, TipoPagamento, TipoCondicao);
}

void TF_Condicao_Pagamento_Detalhe::validaSaida()
{
    // Whoever can only look cannot totalise either: a view-only editor always closes.
    if (!m_podeGravar)
        return;
    data::DataSet& condicao = Condicao();
    validaTotalParcelas(condicao.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString(),
                        condicao.fieldByName(QStringLiteral("TIPO_CONDICAO"))->asFloat());
}

void TF_Condicao_Pagamento_Detalhe::FormClose(QObject* Sender, CloseAction& Action)
{
    // A refusal throws, so the base handler is not reached and the window stays open. Novo, Grava
    // and Sair keep the same order: check first, act afterwards.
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
    // Has to come before the base starts the new condition: once committed, undoing the next one
    // cannot take this one back.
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
    return pagamento::validaVencimento(m_regras, *Q_Parcela_Condicao);
}

void TF_Condicao_Pagamento_Detalhe::validaPorcentagem()
{
    // Takes the rules alone, without the child query: it is about the stored rows, while the check
    // on leaving uses the rows last read.
    pagamento::validaPorcentagem(m_regras);
}
