#pragma once
// Title-click sorting of a query by rewriting its SQL: the statement is wrapped once as
// "SELECT * FROM (" ... ") X" and whatever follows the marker line "/* Clausula ORDER BY */"
// is replaced by the new ordering. List screens toggle the direction (TF_EntryGrid2::
// OnCliqueTitulo); the secondary grids of detail screens bind OrdenaColuna (always ascending).
#include <QString>
#include <Qt>

namespace vorne::data {
class Query;
class SqlStrings;
} // namespace vorne::data
namespace vorne::ui {
class DBGrid;
class Column;
} // namespace vorne::ui

inline const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
inline const QString kOrdemAsc = QStringLiteral(" ASC /* ORDER ASC */");
inline const QString kOrdemDesc = QStringLiteral(" DESC /* ORDER DESC */");

enum class TModoOrdem {
    SemDirecao, // "ORDER BY col"
    Alterna,    // ascending, or descending when the same column is already ascending
};

// Rewrites `sql` to order by the column `campo` (written as a quoted identifier; a text column,
// `colunaTexto`, in Portuguese order); returns the direction written (no direction text sorts
// ascending).
Qt::SortOrder OrdenaSQL(vorne::data::SqlStrings& sql, const QString& campo, TModoOrdem modo, bool colunaTexto);

// Rewrites and re-opens the query of `Column`'s field under the hourglass, and puts the arrow of
// the new order on the column's title. Returns that query (null when the column has no field of
// a query: nothing is done then).
vorne::data::Query* OrdenaQueryDaColuna(const vorne::ui::Column* Column, TModoOrdem modo);

// The title-click handler of the detail screens' secondary grids; `Grid` is not used.
void OrdenaColuna(vorne::ui::DBGrid* Grid, vorne::ui::Column* Column);
