#pragma once
// What the lookup dialogs share: a modal "Pesquisa " window with the framework's white toolbar
// (B_OK, B_Cancela and the hidden B_Tabela), the search panel Panel1 under it, the dialog's query
// on "Data_Base" with its data source, and the popup menu of the keys: Enter (OK1) confirms, Esc
// (Cancela1) cancels, F3 (Pesquisar1) searches. Each dialog adds its search controls and grid and
// binds Pesquisar1 to its search button.
//
// The dialogs are shared instances created at library start (one per class): a caller fills them
// right before Open and never keeps one for later.
#include "ui/Form.h"

namespace vorne::data {
class DataSource;
class Query;
} // namespace vorne::data
namespace vorne::ui {
class Bevel;
class DBGrid;
class MenuItem;
class Panel;
class PopupMenu;
class SpeedButton;
class ToolBar;
} // namespace vorne::ui

// Search panel shown (pgWordSearch) or not (pgSingle).
enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaBase : public vorne::ui::Form {
    Q_OBJECT
public:
    TF_PesquisaBase(vorne::ui::Application& application, const QString& nome);
    ~TF_PesquisaBase() override;

    vorne::data::Query* Query;
    vorne::data::DataSource* DataSource1;
    vorne::ui::Panel* Panel_ToolBar;
    vorne::ui::Panel* Panel_TopToolBar;
    vorne::ui::Bevel* Bevel_Panel;
    vorne::ui::ToolBar* ToolBar1;
    vorne::ui::SpeedButton* B_OK;
    vorne::ui::SpeedButton* B_Cancela;
    vorne::ui::SpeedButton* B_Tabela;
    vorne::ui::Panel* Panel1;
    vorne::ui::PopupMenu* PopupMenu1;
    vorne::ui::MenuItem* OK1;
    vorne::ui::MenuItem* Cancela1;
    vorne::ui::MenuItem* Pesquisar1;

protected:
    // A toolbar button in the framework's size.
    vorne::ui::SpeedButton* botaoBarra(const char* nome, const char* caption, const char* hint = "");
    // The grid shows the query read-only; a double click confirms.
    void ligaGrade(vorne::ui::DBGrid* grade);
    // The value of field `indice` (0-based) of the current row: null on an empty result.
    QVariant valorDoCampo(int indice) const;
};

// Closes the dialog's query when an Open ends, however it ends.
class FechaQuery {
public:
    explicit FechaQuery(vorne::data::Query& query) : m_query(query) {}
    ~FechaQuery();
    FechaQuery(const FechaQuery&) = delete;
    FechaQuery& operator=(const FechaQuery&) = delete;

private:
    vorne::data::Query& m_query;
};
