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
// The child queries' statements come from U_Condicao_Pagamento_Dados.h and their rules from
// RegrasCondicaoPagamento.h.
#include "core/GlobalRef.h"
#include "RegrasCondicaoPagamento.h"
#include "TF_DetailGrid2.h"

namespace vorne::data {
class DataSet;
class DataSource;
class Query;
class UpdateSql;
} // namespace vorne::data
namespace vorne::ui {
class Column;
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBRadioGroup;
class DBText;
class GroupBox;
class Label;
class PageControl;
class TabSheet;
} // namespace vorne::ui

class TF_Condicao_Pagamento_Parcela;
class TF_Condicao_Pagamento_Entidade;
class TF_GruposPermitidosDetalhes;
class TF_Condicao_Pagamento_Parcela_Fixa;
class TF_Condicao_Pagamento_Data_Emissao;
class TF_Simula_Vencimentos;

class TF_Condicao_Pagamento_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `DS_Condicao_Pagamento`: the list screen's data source over its Q_Condicao_Pagamento.
    TF_Condicao_Pagamento_Detalhe(vorne::ui::Form& owner, vorne::data::DataSource& DS_Condicao_Pagamento);
    ~TF_Condicao_Pagamento_Detalhe() override;
    QString className() const override { return QStringLiteral("TF_Condicao_Pagamento_Detalhe"); }

    // The condition being edited (the list screen's query).
    vorne::data::DataSet& Condicao() const;

    // --- header ---
    vorne::ui::Panel* Panel2;
    vorne::ui::Label* Label1;
    vorne::ui::DBEdit* DBEdit1;
    vorne::ui::Label* Label2;
    vorne::ui::DBEdit* DBEdit2;
    vorne::ui::DBRadioGroup* DaduriDBRadioGroup1; // "Data de Pagamento": V, F, D
    vorne::ui::DBRadioGroup* cxDBRadioGroup1;     // "Tipo de Pagamento": 0, 1, 9
    vorne::ui::Label* LBL_Situacao;               // "Situação: ..." of the stored installments
    vorne::ui::SpeedButton* b_simula;             // "Simular vencimentos"
    TF_Simula_Vencimentos* F_Simula_Vencimentos;  // its dialog, owned by this editor
    vorne::ui::PageControl* PageControl1;

    // --- installments of kind V ---
    vorne::ui::TabSheet* TabSheet1;
    vorne::ui::DBGrid* DBGrid1;
    vorne::ui::SpeedButton* b_adiciona;
    vorne::ui::SpeedButton* b_modifica;
    vorne::ui::SpeedButton* b_exclui;
    vorne::ui::Panel* PNL_Totalizador;
    vorne::ui::Label* TXT_Percentual;
    vorne::ui::Label* LBL_TotalPercentual;
    // --- kind F ---
    vorne::ui::TabSheet* TabSheet5;
    vorne::ui::DBGrid* DBGrid4;
    vorne::ui::SpeedButton* b_adiciona_fixa;
    vorne::ui::SpeedButton* b_modifica_fixa;
    vorne::ui::SpeedButton* b_exclui_fixa;
    // --- kind D ---
    vorne::ui::TabSheet* TabSheet6;
    vorne::ui::DBGrid* DBGrid5;
    vorne::ui::SpeedButton* b_adiciona_emissao;
    vorne::ui::SpeedButton* b_modifica_emissao;
    vorne::ui::SpeedButton* b_exclui_emissao;
    // --- allowed entity types ---
    vorne::ui::TabSheet* TabSheet2;
    vorne::ui::DBGrid* DBGrid2;
    vorne::ui::SpeedButton* b_Adiciona_Entidade;
    vorne::ui::SpeedButton* b_Modifica_Entidade;
    vorne::ui::SpeedButton* b_Exclui_Entidade;
    // --- destination ---
    vorne::ui::TabSheet* TabSheet3;
    vorne::ui::Label* Label5;
    vorne::ui::DBEdit* DBEdit5;
    vorne::ui::SpeedButton* b_especie;
    vorne::ui::DBText* DBText3;
    vorne::ui::DBCheckBox* DBCheckBox1;
    vorne::ui::GroupBox* GroupBox1;
    vorne::ui::Label* Label3;
    vorne::ui::DBEdit* DBEdit3;
    vorne::ui::DBRadioGroup* DBRadioGroup1;
    // --- allowed groups ---
    vorne::ui::TabSheet* TabSheet4;
    vorne::ui::DBGrid* DBGrid3;
    vorne::ui::SpeedButton* B_AdicionaGrupo;
    vorne::ui::SpeedButton* B_ModificaGrupo;
    vorne::ui::SpeedButton* B_ExcluiGrupo;
    // --- allowed charge kinds ---
    vorne::ui::TabSheet* TabSheetEspeciesCobrancaPermitidas;
    vorne::ui::DBGrid* DBGrid6;
    vorne::ui::Label* Label4;
    vorne::ui::SpeedButton* bAdicionaEspecie;
    vorne::ui::SpeedButton* bExcluiEspecie;

    // --- child datasets ---
    vorne::data::UpdateSql* Upd_Parcela_Condicao;
    vorne::data::Query* Q_Parcela_Condicao;
    vorne::data::DataSource* DS_Parcela_Condicao;
    vorne::data::UpdateSql* Upd_TipoEntidade;
    vorne::data::Query* Q_Tipo_Entidade;
    vorne::data::DataSource* DS_TipoEntidade;
    vorne::data::UpdateSql* Upd_GruposPermitidos;
    vorne::data::Query* Q_GruposPermitidos;
    vorne::data::DataSource* DS_GruposPermitidos;
    vorne::data::UpdateSql* UPD_EspecieCobrancaPermitidas;
    vorne::data::Query* Q_EspecieCobrancaPermitidas;
    vorne::data::DataSource* DsEspeciesCobrancaPermitidas;

    // --- popup menus of the child grids (PopupMenu2 is the base's) ---
    vorne::ui::PopupMenu* PopupMenu3;
    vorne::ui::MenuItem* MenuItem1;
    vorne::ui::MenuItem* MenuItem2;
    vorne::ui::MenuItem* MenuItem3;
    vorne::ui::PopupMenu* PopupMenu4;
    vorne::ui::MenuItem* MenuItem4;
    vorne::ui::MenuItem* MenuItem5;
    vorne::ui::MenuItem* MenuItem6;
    vorne::ui::PopupMenu* PopupMenu5;
    vorne::ui::MenuItem* MenuItem7;
    vorne::ui::MenuItem* MenuItem9;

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
    void criaCabecalho(vorne::data::DataSource& DS_Condicao_Pagamento);
    void colocaDescricao();
    void criaParcelas();
    void criaListas();
    void criaDestino(vorne::data::DataSource& DS_Condicao_Pagamento);
    void criaDados();
    void ligaRegras();
    void criaDialogos();

    // The installment tab of one kind is the only one shown, and the active page.
    void mostraParcelas(vorne::ui::TabSheet* pagina);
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
    // This editor's own dialogs (children of it); the global references only name the newest.
    TF_Condicao_Pagamento_Parcela* m_parcela = nullptr;
    TF_Condicao_Pagamento_Entidade* m_entidade = nullptr;
    TF_GruposPermitidosDetalhes* m_grupos = nullptr;
    TF_Condicao_Pagamento_Parcela_Fixa* m_parcelaFixa = nullptr;
    TF_Condicao_Pagamento_Data_Emissao* m_dataEmissao = nullptr;
    vorne::pagamento::RegrasCondicaoPagamento m_regras;
    // Whether this display could save (a new condition, or a user with update right): only then
    // does leaving require the installments to be totalled.
    bool m_podeGravar = true;
};

extern vorne::GlobalRef<TF_Condicao_Pagamento_Detalhe> F_Condicao_Pagamento_Detalhe;
