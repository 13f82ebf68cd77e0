#pragma once
// QVariant <-> engine values, by the rules of SqliteConnection's header comment.
#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace vorne::db::sqlite {

class SqliteValues {
public:
    // Returns the engine's result code.
    static int bind(sqlite3_stmt* statement, int index, const QVariant& value);
    static void setResult(sqlite3_context* ctx, const QVariant& value);
    // A routine argument: a text in the stored date form becomes a QDateTime.
    static QVariant fromValue(sqlite3_value* value);
};

} // namespace vorne::db::sqlite
