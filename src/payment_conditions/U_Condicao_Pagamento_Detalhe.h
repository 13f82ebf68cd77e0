#pragma once
// Editor of one payment condition. The list screen hands its query Q_Condicao_Pagamento to the
// entry points; the header boxes are bound to the list's data source, so they edit the list's
// current row. Below the header, tabs hold the condition's child lists: the installments of its
// kind ("V" variable, "F" fixed day, "D" by billing period: one of three tabs is shown), the
// allowed entity types, the "Destino" settings, the allowed product groups and the allowed
// charge kinds.
//
// Adding or changing an installment, an entity type or a group first saves the condition
// header, then opens one of the five dialogs (owned by this editor) on one of the child
// queries; their rows are written when the dialog saves. Allowed charge kinds are written the
// moment they are added or removed. The kind of a condition can be chosen only until its first
// save. Leaving (close, Novo, Sair, Grava) is refused while variable installments of a cash or
// credit condition total less than 100 %, unless the editor is view-only: then it always closes.
//
// The state line under the header says whether the condition is complete and what it lacks;
// "Simular vencimentos" shows the due dates and values its installments give for an invoice.
//
// The controls, grouped by page, are built by FormularioCondicao.h; the child queries' statements
// come from U_Condicao_Pagamento_Dados.h and their rules from RegrasCondicaoPagamento.h, which
// reach this editor through its EditorCondicao side.
#include "core/GlobalRef.h"
#include "framework/TF_DetailGrid2.h"
#include "payment_conditions/EditorCondicao.h"
#include "payment_conditions/FormularioCondicao.h"

namespace vorne::data {
class DataSet;
class DataSource;
class Query;
} // namespace vorne::data
namespace vorne::ui {
class SpeedButton;
class TabSheet;
} // namespace vorne::ui

class TF_Condicao_Pagamento_Parcela;
class TF_Condicao_Pagamento_Entidade;
class TF_GruposPermitidosDetalhes;
class TF_Condicao_Pagamento_Parcela_Fixa;
class TF_Condicao_Pagamento_Data_Emissao;
class TF_Simula_Vencimentos;

class TF_Condicao_Pagamento_Detalhe : public TF_DetailGrid2, private vorne::payment_conditions::EditorCondicao {
    Q_OBJECT
public:
    // `DS_Condicao_Pagamento`: the list screen's data source over its Q_Condicao_Pagamento.
    TF_Condicao_Pagamento_Detalhe(vorne::ui::Form& owner, vorne::data::DataSource& DS_Condicao_Pagamento);
    ~TF_Condicao_Pagamento_Detalhe() override;
    QString className() const override { return QStringLiteral("TF_Condicao_Pagamento_Detalhe"); }

    // The condition being edited (the list screen's query).
    vorne::data::DataSet& Condicao() const;
    // The controls and child queries, page by page.
    const vorne::payment_conditions::FormularioCondicao& tela() const { return m_tela; }

    // --- commands ---
    void b_adicionaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void b_adiciona_fixaClick(QObject* Sender);
    void b_modifica_fixaClick(QObject* Sender);
    void b_exclui_fixaClick(QObject* Sender);
    void b_adiciona_emissaoClick(QObject* Sender);
    void b_modifica_emissaoClick(QObject* Sender);
    void b_exclui_emissaoClick(QObject* Sender);
    void b_Adiciona_EntidadeClick(QObject* Sender);
    void b_Modifica_EntidadeClick(QObject* Sender);
    void b_Exclui_EntidadeClick(QObject* Sender);
    void B_AdicionaGrupoClick(QObject* Sender);
    void B_ModificaGrupoClick(QObject* Sender);
    void B_ExcluiGrupoClick(QObject* Sender);
    void bAdicionaEspecieClick(QObject* Sender);
    void bExcluiEspecieClick(QObject* Sender);
    void b_especieClick(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void DBEdit5KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBCheckBox1Click(QObject* Sender);
    void DaduriDBRadioGroup1Click(QObject* Sender);
    void b_simulaClick(QObject* Sender);
    void Adiciona1Click(QObject* Sender);
    void Modifica1Click(QObject* Sender);
    void Exclui1Click(QObject* Sender);
    void Q_EspecieCobrancaPermitidasAfterPost(vorne::data::DataSet& DataSet);
    void Q_EspecieCobrancaPermitidasAfterDelete(vorne::data::DataSet& DataSet);

    // The stored installments must total exactly 100 (message, condition back in edit, abort).
    void validaPorcentagem();

protected:
    void FormShow(QObject* Sender) override;
    void FormActivate(QObject* Sender) override;
    void FormClose(QObject* Sender, vorne::ui::CloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    // Novo after a saved condition: that condition is written for good before the next begins.
    void Novo() override;

private:
    // What the rules of the child queries reach.
    vorne::ui::Application& aplicacao() override;
    vorne::data::DataSet& condicaoEditada() override;
    void mostraTotal(bool visivel, const QString& total) override;
    void mostraSituacao(const QString& situacao) override;
    void grupoRecusado() override;

    void ligaComandos();
    void ligaRegras();
    void criaDialogos();

    // The installment tab of one kind is the only one shown, and the active page.
    void mostraParcelas(vorne::ui::TabSheet* pagina);
    // Of one command's buttons on the three installment pages, the one on the active page.
    vorne::ui::SpeedButton* naPaginaAtiva(vorne::ui::SpeedButton* variavel, vorne::ui::SpeedButton* fixa,
                                          vorne::ui::SpeedButton* emissao) const;
    void reabre(vorne::data::Query& query);
    void reabreFilha(vorne::data::Query& query, const QString& parametro, bool inteiro);
    // The code box must hold a condition code (neither empty nor "0").
    void verificaCondicao(const QString& mensagem);
    void gravaCondicaoCompleta();
    void gravaCondicaoCurta();
    // Refuses (message, silent abort) leaving a condition whose variable installments, as last
    // read, total less than 100 %.
    void validaTotalParcelas(const QString& TipoPagamento, double TipoCondicao);
    // The due day of the issue-date row being posted may not precede its period's end.
    bool validaVencimento();
    // validaTotalParcelas with the condition's kind and payment type.
    void validaSaida();

    QPointer<vorne::data::DataSource> m_condicao;
    vorne::payment_conditions::FormularioCondicao m_tela;
    // This editor's own dialogs (children of it); the global references only name the newest.
    TF_Condicao_Pagamento_Parcela* m_parcela = nullptr;
    TF_Condicao_Pagamento_Entidade* m_entidade = nullptr;
    TF_GruposPermitidosDetalhes* m_grupos = nullptr;
    TF_Condicao_Pagamento_Parcela_Fixa* m_parcelaFixa = nullptr;
    TF_Condicao_Pagamento_Data_Emissao* m_dataEmissao = nullptr;
    TF_Simula_Vencimentos* m_simula = nullptr;
    // Whether this display could save (a new condition, or a user with update right): only then
    // does leaving require the installments to be totalled.
    bool m_podeGravar = true;
};

extern vorne::GlobalRef<TF_Condicao_Pagamento_Detalhe> F_Condicao_Pagamento_Detalhe;
