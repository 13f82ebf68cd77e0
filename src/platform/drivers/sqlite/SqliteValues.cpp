/*
 * Converts between QVariant and the engine's storage classes. Values on their way in, whether
 * statement parameters or function results, pass through one intermediate form, so both routes
 * store a given value alike; values coming out are read straight from the sqlite3_value. The two
 * directions are not exact inverses: a bool comes back as an integer, and a text that parses as a
 * stored date comes back as a QDateTime.
 */
#include "drivers/sqlite/SqliteValues.h"

#include <sqlite3.h>

#include <QDateTime>

#include "drivers/sqlite/SqliteDateText.h"

namespace vorne::db::sqlite {

namespace {

// The engine form of a value: null, integer, double, text or blob.
struct EngineValue {
    // Says which field below holds the value; the others keep their defaults.
    enum Kind { Null, Integer, Real, Text, Blob } kind = Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;
};

EngineValue engineValue(const QVariant& value)
{
    // In Qt 6 a QVariant holding a null QString or QDateTime is not itself null, so those are
    // caught in their own cases below.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return {EngineValue::Integer, value.toLongLong(), 0, {}};
    case QMetaType::Double:
    case QMetaType::Float:
        return {EngineValue::Real, 0, value.toDouble(), {}};
    case QMetaType::QDateTime:
        if (!value.toDateTime().isValid())
            return {};
        return {EngineValue::Text, 0, 0, SqliteDateText::format(value.toDateTime())};
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            return {};
        return {EngineValue::Text, 0, 0, SqliteDateText::format(value.toDate())};
    case QMetaType::QByteArray:
        // An empty array keeps the Blob kind, unlike an empty string, which becomes Null.
        return {EngineValue::Blob, 0, 0, value.toByteArray()};
    default: {
        const QString text = value.toString();
        if (text.isEmpty())
            return {}; // Oracle: '' is NULL
        return {EngineValue::Text, 0, 0, text.toUtf8()};
    }
    }
}

} // namespace

int SqliteValues::bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    const EngineValue v = engineValue(value);
    switch (v.kind) {
    case EngineValue::Integer:
        return sqlite3_bind_int64(statement, index, v.integer);
    case EngineValue::Real:
        return sqlite3_bind_double(statement, index, v.real);
    case EngineValue::Text:
        // The engine must copy the bytes: v dies when this method returns, long before the
        // statement is stepped.
        return sqlite3_bind_text(statement, index, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
    case EngineValue::Blob:
        return sqlite3_bind_blob(statement, index, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
    case EngineValue::Null:
        break;
    }
    // Bound explicitly because a reset keeps earlier bindings: a run with NULL after a run with 5
    // would otherwise still see 5.
    return sqlite3_bind_null(statement, index);
}

void SqliteValues::setResult(sqlite3_context* ctx, const QVariant& value)
{
    const EngineValue v = engineValue(value);
    switch (v.kind) {
    case EngineValue::Integer:
        sqlite3_result_int64(ctx, v.integer);
        return;
    case EngineValue::Real:
        sqlite3_result_double(ctx, v.real);
        return;
    case EngineValue::Text:
        sqlite3_result_text(ctx, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
        return;
    case EngineValue::Blob:
        sqlite3_result_blob(ctx, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
        return;
    case EngineValue::Null:
        break;
    }
    sqlite3_result_null(ctx);
}

QVariant SqliteValues::fromValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        // Asked after the text call, so that the length counts the UTF-8 bytes just returned.
        const int length = sqlite3_value_bytes(value);
        QDateTime date;
        // An argument carries no declared column type, so the form of the text alone decides
        // whether it is a date.
        if (SqliteDateText::parse(text, length, date))
            return date;
        return QString::fromUtf8(text, length);
    }
    default:
        return {};
    }
}

} // namespace vorne::db::sqlite
