#pragma once
// Base of every list screen: the rows of one query in a grid with the commands New, Alter,
// Delete, Filter, Print and Exit on a toolbar and a popup menu. The base switches the commands
// from the user's permission flags when shown, sorts by a clicked column title (rewriting the
// query's ORDER BY, toggling the direction), filters through the filter dialog (re-opening the
// query with the SQL it returns, or silently with AplicaFiltro), prints the grid through the
// listings and refreshes one row from the database. It never edits data itself: the descendant
// binds New, Alter and Delete, as a rule to a detail screen (TF_DetailGrid2).
//
// What a descendant does: places its grid (title click -> OnCliqueTitulo, double click ->
// B_Altera->click()), data source and main query; in its constructor sets MainTable (and maybe
// SetMaintableFiltro) and creates its detail screen; binds B_Novo->onClick; overrides
// B_AlteraClick / B_ExcluiClick calling the inherited one first; to print, enables B_Print and
// sets Grid before calling the inherited B_PrintClick.
//
// Every filter wraps SQL_INICIAL_Filtro, the statement as it was when the screen was shown.
//
// Every grid of the form gets the list commands when the screen is shown (ui::GridCommands: the
// column chooser, Ctrl+C, Ctrl+E and the layout kept per user); Exporta exports the list.
//
// Under the grid a footer (Panel_Rodape) counts MainTable's rows ("123 registros") and, while a
// filter narrows the list, shows the mark "Filtro ativo" with the criterion as its hint. A sort
// (title click or the filter's ordering) puts its arrow on the sorted column of every grid of
// the form over MainTableFiltro.
#include <QPointer>
#include <QStringView>

#include "data/Query.h"
#include "ui/Form.h"

class TcxGridDBTableView;
class TcxGridDBBandedTableView;

// The statements that refresh one row (AtualizaValueFields): the screen's statement narrowed to
// the row's key column, and the write that stands in for the row's own while its values are
// copied in.
QString SQLAtualizaLinha(const QString& SQLInicial, const QString& pChaveUnica);
inline constexpr QStringView kSQLSemAlteracao = u"UPDATE DUAL SET DUMMY = DUMMY";

namespace vorne::data {
class DataSource;
}
namespace vorne::ui {
class Bevel;
class Column;
class DBGrid;
class GridTotals;
class Label;
class MenuItem;
class Panel;
class PopupMenu;
class SpeedButton;
class ToolBar;
class ToolButton;
} // namespace vorne::ui

class TF_EntryGrid2 : public vorne::ui::Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(vorne::ui::Application& application);
    explicit TF_EntryGrid2(vorne::ui::Form& owner);
    ~TF_EntryGrid2() override;
    QString className() const override { return QStringLiteral("TF_EntryGrid2"); }

    void SetMaintableFiltro(vorne::data::Query* Query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Re-applies the last criterion and ordering with `Condicao` as the extra condition, without
    // showing the dialog. A criterion the database now refuses shows the filter's message and ends
    // the call silently (vorne::Abort), the query as it was.
    void AplicaFiltro(const QString& Condicao);
    // Re-reads the current row of MainTable by its key column `pChaveUnica`; the database row is
    // not written. Nothing changes when the key is gone.
    void AtualizaValueFields(const QString& pChaveUnica);
    // Title-click sort of the clicked column's query, toggling ascending and descending.
    void OnCliqueTitulo(vorne::ui::Column* Column);
    // Sums these numeric fields under the list, for the whole list and for the rows selected
    // (ui::GridTotals), in place of the bare count. Called by the descendant before the screen shows.
    void SomaColunas(const QStringList& campos) { m_somas = campos; }
    // The order the user last chose by a title click on this list, kept per user, given back.
    void RestauraOrdem();
    // Whether the last filter left a criterion or an extra condition on the list.
    bool FiltroAtivo() const { return m_filtroAtivo; }

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    // Comma text: field names, each optionally followed by "desc", quoted where needed.
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<vorne::data::Query> MainTableFiltro;
    // What B_PrintClick prints: the first of the three that is set.
    QPointer<vorne::ui::DBGrid> Grid;
    QPointer<TcxGridDBTableView> cxGridTV;
    QPointer<TcxGridDBBandedTableView> cxGridBandTV;
    QPointer<vorne::data::Query> MainTable;

    vorne::ui::Panel* Panel_ToolBar;
    vorne::ui::Panel* Panel_TopToolBar;
    vorne::ui::ToolBar* ToolBar1;
    vorne::ui::Bevel* Bevel_Panel;
    vorne::ui::SpeedButton* B_Novo;
    vorne::ui::SpeedButton* B_Altera;
    vorne::ui::SpeedButton* B_Exclui;
    vorne::ui::ToolButton* ToolButton5;
    vorne::ui::SpeedButton* B_Filtro;
    vorne::ui::SpeedButton* B_Print;
    vorne::ui::SpeedButton* B_Exporta;
    vorne::ui::ToolButton* ToolButton6;
    vorne::ui::SpeedButton* B_Sair;
    vorne::ui::PopupMenu* PopupMenu1;
    vorne::ui::MenuItem* Novo1;
    vorne::ui::MenuItem* Altera1;
    vorne::ui::MenuItem* Exclui1;
    vorne::ui::MenuItem* N1;
    vorne::ui::MenuItem* Filtro1;
    vorne::ui::MenuItem* Imprime1;
    vorne::ui::MenuItem* Exporta1;
    vorne::ui::MenuItem* N2;
    vorne::ui::MenuItem* Sair1;
    vorne::ui::MenuItem* N3;
    vorne::ui::MenuItem* Permisses1;
    vorne::ui::Panel* Panel_Rodape;
    vorne::ui::Label* Label_Registros;
    vorne::ui::Label* Label_Filtro;
    vorne::ui::GridTotals* Panel_Totais = nullptr; // child of Panel_Rodape, with SomaColunas

protected:
    // Event handlers; descendants override and call the inherited one.
    virtual void FormShow(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender);
    virtual void B_PrintClick(QObject* Sender);
    // Exports the list (the grid over MainTableFiltro) to a spreadsheet file.
    virtual void B_ExportaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);

private:
    void FormCreate();
    // Runs the filter dialog; `oculto` builds the SQL at once without showing it.
    void Filtra(const QString& condicaoExtra, bool oculto);
    void AtualizaRodape();
    // The arrow of the first field of `ordem` (comma text) on the grids over MainTableFiltro.
    void MarcaOrdem(const QString& ordem);
    // The grids of the form over MainTableFiltro.
    QList<vorne::ui::DBGrid*> GradesDaLista() const;

    vorne::data::DataSource* m_contagem; // child: MainTable's rows, for the footer
    bool m_filtroAtivo = false;
    QStringList m_somas;
};
