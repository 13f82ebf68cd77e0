#pragma once
// Reading and writing SQL text: where the `:name` parameters are, and the two quoting rules.
// Every place that writes a value or a column name into SQL goes through these functions.
#include <QString>
#include <QStringList>

namespace vorne::data {

// Parameter names of `sql` in order of appearance, as written (case kept, duplicates kept), read
// by the drivers' own tokenizer so the dataset and the driver always agree on them. Quoted
// strings, quoted identifiers, comments, `::` and the PL/SQL assignment `:=` are skipped.
QStringList parameterNamesIn(const QString& sql);

// 'O''Brien': an SQL string literal.
QString quoteString(const QString& text);
// "NAME": a quoted identifier (embedded double quotes doubled).
QString quoteIdentifier(const QString& name);

} // namespace vorne::data
