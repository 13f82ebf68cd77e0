/*
 * Sorts a query by a clicked column, rewriting its SQL, reopening it and marking the title. The
 * SQL text itself holds the current order, so no separate sort state is kept.
 */
#include "framework/OrdenaColuna.h"

#include "data/Field.h"
#include "data/Query.h"
#include "data/SqlStrings.h"
#include "data/SqlText.h"
#include "ui/DBGrid.h"
#include "ui/HourglassCursor.h"

using namespace vorne;

Qt::SortOrder OrdenaSQL(data::SqlStrings& sql, const QString& campo, TModoOrdem modo, bool colunaTexto)
{
    const QString coluna = data::titleSortItem(data::quoteIdentifier(campo), colunaTexto);
    const QString texto = sql.text();
    QString direcao;
    // Looks for the exact clause written by an earlier call: a first click gives ASC, a second
    // DESC, a third ASC again.
    if (modo == TModoOrdem::Alterna)
        direcao = texto.contains(QStringLiteral("ORDER BY ") + coluna + kOrdemAsc) ? kOrdemDesc : kOrdemAsc;
    const qsizetype marca = texto.indexOf(kMarcaOrderBy);
    // SELECT A FROM T becomes SELECT * FROM (SELECT A FROM T) X the first time. Later the text
    // before the marker is kept, so wrappers do not pile up.
    sql.setText(marca >= 0 ? texto.left(marca) : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X"));
    sql.add(kMarcaOrderBy);
    sql.add(QStringLiteral("ORDER BY ") + coluna + direcao);
    return direcao == kOrdemDesc ? Qt::DescendingOrder : Qt::AscendingOrder;
}

data::Query* OrdenaQueryDaColuna(const ui::Column* Column, TModoOrdem modo)
{
    const data::Field* field = Column ? Column->field() : nullptr;
    auto* query = field ? qobject_cast<data::Query*>(&field->dataSet()) : nullptr;
    if (!query)
        return nullptr;
    // Closing the query may rebuild the grid's columns: the name and grid are taken first.
    const QString campo = Column->fieldName();
    const bool texto = field->isString();
    ui::DBGrid& grade = Column->grid();
    const ui::HourglassCursor hourglass;
    const Qt::SortOrder ordem = OrdenaSQL(query->sql(), campo, modo, texto);
    query->open();
    // Set by field name after the reopening, since Column may no longer exist.
    grade.setSortMark(campo, ordem);
    return query;
}

void OrdenaColuna(ui::DBGrid*, ui::Column* Column)
{
    OrdenaQueryDaColuna(Column, TModoOrdem::SemDirecao);
}
