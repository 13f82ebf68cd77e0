#pragma once
// The payment-condition editor's controls, grouped as its window shows them: the header above the
// pages, one struct per page of the page control, and the child queries the lists show.
// criaFormularioCondicao creates them all as components of the editor, names, captions, columns,
// bindings and layout included, in the order that gives the window its tab order; the editor
// attaches its own handlers afterwards. Grid title clicks sort, and the items of a list's popup
// menu click that list's buttons, already here.
namespace vorne::data {
class DataSource;
class Query;
class UpdateSql;
} // namespace vorne::data
namespace vorne::ui {
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBRadioGroup;
class DBText;
class Form;
class GroupBox;
class Label;
class MenuItem;
class PageControl;
class Panel;
class PopupMenu;
class SpeedButton;
class TabSheet;
} // namespace vorne::ui

namespace vorne::payment_conditions {

// The child queries, each with its update object and its data source.
struct DadosCondicao {
    data::UpdateSql* Upd_Parcela_Condicao;
    data::Query* Q_Parcela_Condicao;
    data::DataSource* DS_Parcela_Condicao;
    data::UpdateSql* Upd_TipoEntidade;
    data::Query* Q_Tipo_Entidade;
    data::DataSource* DS_TipoEntidade;
    data::UpdateSql* Upd_GruposPermitidos;
    data::Query* Q_GruposPermitidos;
    data::DataSource* DS_GruposPermitidos;
    data::UpdateSql* UPD_EspecieCobrancaPermitidas;
    data::Query* Q_EspecieCobrancaPermitidas;
    data::DataSource* DsEspeciesCobrancaPermitidas;
};

// Above the pages, bound to the list screen's data source.
struct CabecalhoCondicao {
    ui::Panel* Panel2;
    ui::Label* Label1;
    ui::DBEdit* DBEdit1;
    ui::Label* Label2;
    ui::DBEdit* DBEdit2;
    ui::DBRadioGroup* DaduriDBRadioGroup1; // "Data de Pagamento": V, F, D
    ui::DBRadioGroup* cxDBRadioGroup1;     // "Tipo de Pagamento": 0, 1, 9
    ui::SpeedButton* b_simula;             // "Simular vencimentos"
    ui::Label* LBL_Situacao;               // "Situação: ..." of the stored installments

    // The description's label and box start clear of the code's label, however long its
    // translation; the box keeps its right edge.
    void colocaDescricao() const;
};

// Installments of kind V, with their percentage total.
struct PaginaParcelas {
    ui::TabSheet* TabSheet1;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* b_adiciona;
    ui::SpeedButton* b_modifica;
    ui::SpeedButton* b_exclui;
    ui::Panel* PNL_Totalizador;
    ui::Label* TXT_Percentual;
    ui::Label* LBL_TotalPercentual;
};

// Installments of kind F.
struct PaginaParcelasFixas {
    ui::TabSheet* TabSheet5;
    ui::DBGrid* DBGrid4;
    ui::SpeedButton* b_adiciona_fixa;
    ui::SpeedButton* b_modifica_fixa;
    ui::SpeedButton* b_exclui_fixa;
};

// Installments of kind D (by billing period).
struct PaginaDataEmissao {
    ui::TabSheet* TabSheet6;
    ui::DBGrid* DBGrid5;
    ui::SpeedButton* b_adiciona_emissao;
    ui::SpeedButton* b_modifica_emissao;
    ui::SpeedButton* b_exclui_emissao;
};

struct PaginaEntidades {
    ui::TabSheet* TabSheet2;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton* b_Adiciona_Entidade;
    ui::SpeedButton* b_Modifica_Entidade;
    ui::SpeedButton* b_Exclui_Entidade;
    ui::PopupMenu* PopupMenu3;
    ui::MenuItem* MenuItem1;
    ui::MenuItem* MenuItem2;
    ui::MenuItem* MenuItem3;
};

// "Destino", bound to the list screen's data source.
struct PaginaDestino {
    ui::TabSheet* TabSheet3;
    ui::Label* Label5;
    ui::DBEdit* DBEdit5;
    ui::SpeedButton* b_especie;
    ui::DBText* DBText3;
    ui::DBCheckBox* DBCheckBox1;
    ui::GroupBox* GroupBox1;
    ui::Label* Label3;
    ui::DBEdit* DBEdit3;
    ui::DBRadioGroup* DBRadioGroup1;
};

struct PaginaGrupos {
    ui::TabSheet* TabSheet4;
    ui::DBGrid* DBGrid3;
    ui::SpeedButton* B_AdicionaGrupo;
    ui::SpeedButton* B_ModificaGrupo;
    ui::SpeedButton* B_ExcluiGrupo;
    ui::PopupMenu* PopupMenu4;
    ui::MenuItem* MenuItem4;
    ui::MenuItem* MenuItem5;
    ui::MenuItem* MenuItem6;
};

struct PaginaEspecies {
    ui::TabSheet* TabSheetEspeciesCobrancaPermitidas;
    ui::DBGrid* DBGrid6;
    ui::Label* Label4;
    ui::SpeedButton* bAdicionaEspecie;
    ui::SpeedButton* bExcluiEspecie;
    ui::PopupMenu* PopupMenu5;
    ui::MenuItem* MenuItem7;
    ui::MenuItem* MenuItem9;
};

struct FormularioCondicao {
    DadosCondicao dados;
    CabecalhoCondicao cabecalho;
    ui::PageControl* PageControl1;
    PaginaParcelas parcelas;
    PaginaParcelasFixas parcelasFixas;
    PaginaDataEmissao dataEmissao;
    PaginaEntidades entidades;
    PaginaDestino destino;
    PaginaGrupos grupos;
    PaginaEspecies especies;
};

// `PopupMenu2`: the detail base's menu, which the three installment grids share.
// `DS_Condicao_Pagamento`: the list screen's data source, which the header and "Destino" edit.
FormularioCondicao criaFormularioCondicao(ui::Form& form, ui::PopupMenu& PopupMenu2,
                                          data::DataSource& DS_Condicao_Pagamento);

} // namespace vorne::payment_conditions
