#pragma once
// The SQL the filter builder writes, kept apart from the dialog so it can be checked without one.
// The criterion itself is SQL the user types on purpose; every name or value the builder writes
// on its own goes through quoteIdentifier / quoteString.
#include <QString>
#include <QStringList>

namespace vorne::data {
class Field;
}

namespace vorne::lookup {

// The WHERE condition: the criterion and the extra condition, each in parentheses, ANDed; either
// may be blank.
QString condicaoFiltro(const QString& criterio, const QString& condicaoExtra);

// The ORDER BY list from the chosen ordering: "NAME desc" becomes "NAME" desc (quoted name), and
// "CODE" stays CODE unless it is not a plain identifier, then it is quoted. Empty without items.
QString ordemFiltro(const QStringList& itens);

// The filtered statement: the base wrapped as "SELECT * FROM ( base) X", then the condition and
// the ordering after the ORDER BY marker. The test form adds "1 = 0" so that it fetches nothing.
QString comandoFiltro(const QString& sqlBase, const QString& condicao, const QString& ordem);
QString comandoTesteFiltro(const QString& sqlBase, const QString& condicao, const QString& ordem);

// The fragment of "Iniciado por" (opcao 1), "Contendo" (2) or "Finalizado por" (3) for the quoted
// column `campo` and the trimmed value: letter case and accents ignored ("dia" finds "Dia 10 do
// mês"), the value's own % and _ matched literally.
QString expressaoLikeFiltro(const QString& campo, int opcao, const QString& valor);

// The message refusing a criterion before the database sees it; empty when it may run.
QString criterioRecusado(const QString& criterio);

// The message for a date the builder cannot read.
extern const char* const kDataInvalida;

// A typed value as an SQL literal for a column of `field`'s class: strings quoted, dates as
// TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY') (two-digit years and one-digit days and months accepted),
// numbers read with the workstation's separators and written as SQL numbers, anything else as
// typed. Without a field the value is written as typed. A value that is not a date or a number
// for such a column throws vorne::Exception with the message to show.
QString literalFiltro(const data::Field* field, const QString& valor);

} // namespace vorne::lookup
