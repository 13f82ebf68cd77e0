#pragma once
// Composes a bank-slip JSON object from one data-set row with a field-map list.
//
// Each entry gives a JSON field (its API name, or the key when that is empty) filled from a column
// (its data-set column, or the JSON field name when the entry has none). A field whose column is
// missing from the row or null is left out. Values are rendered by the entry's type: strings (dates
// as dd/mm/yyyy), numbers, integers, booleans, ISO dates and date-times, and money as a number with
// two decimals. Numbers and money are written exactly, in plain notation, by decimal arithmetic on
// their digits (a double as its shortest exact digits): money up to 13 integer digits (its cents stay
// exact for a reader that uses doubles), numbers up to 38. A value that does not fit its type or
// its range raises vorne::Exception naming the JSON field and the column.
#include "webservices/UDeDadosParaJSON.h"
#include <QVariant>
#include <functional>
#include <optional>

namespace vorne::webservices {

// Value of a column of the row; nullopt when the row has no such column.
using RowReader = std::function<std::optional<QVariant>(const QString& column)>;

QByteArray composeBankSlipJson(const FieldMapList& fields, const RowReader& row);
// One value as the field map renders a field of that type (field names it in the messages);
// other JSON writers use it to print numbers, money and dates the same way.
QByteArray bankSlipJsonValue(const QString& field, const QVariant& value, TJSONTipoCampo type);
// A text as a JSON string.
QByteArray jsonString(const QString& text);
// Row given as column name to value (column names compared without case, as data sets do).
QByteArray composeBankSlipJson(const FieldMapList& fields, const QVariantHash& row);

} // namespace vorne::webservices
