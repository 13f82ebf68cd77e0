#pragma once
// A prepared statement of SqliteConnection. Holds its connection alive. Column kinds (DATE,
// expression, other) are read once at prepare, so fetching a value is one switch on the engine type.
// The engine's statements outlive the object: given back to the connection, they serve the next
// statement of the same text (a query opened once per record is prepared once).
// A BEGIN ... END; block runs all its statements on the first step inside a savepoint: it returns
// no rows, and a failure leaves nothing of the block written.
// A query standing inside its result (a list read on demand) holds a read snapshot of the file; the
// connection parks it before it writes (see SqliteConnection::parkCursors): the current row is kept,
// and the next step reads the result again from its start, skipping the rows already given.
#include <memory>
#include <string>
#include <vector>

#include "drivers/Connection.h"
#include "drivers/sqlite/OracleTranslator.h"
#include "drivers/sqlite/SqliteDateText.h"

struct sqlite3_stmt;

namespace vorne::db::sqlite {

class SqliteConnection;

class SqliteStatement final : public Statement {
public:
    enum class ColumnKind : unsigned char { Other, Date, Expression };
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, Finalizer>;
    // What the engine made of a translation, and the result columns as it describes them.
    struct Prepared {
        std::shared_ptr<const Translation> translation;
        std::vector<StatementPtr> statements;
        QStringList names;
        QStringList declTypes;
        std::vector<ColumnKind> kinds;
        int reprepares = 0; // the engine's count when the columns were read
    };

    // Prepares `translation`; `poolKey` (empty: never) names it when given back to the connection.
    SqliteStatement(std::shared_ptr<SqliteConnection> connection, std::shared_ptr<const Translation> translation,
                    QString poolKey);
    // Runs again what an earlier statement of the same text prepared.
    SqliteStatement(std::shared_ptr<SqliteConnection> connection, Prepared prepared, QString poolKey);
    ~SqliteStatement() override;

    QStringList parameterNames() const override { return m_p.translation->parameterNames; }
    void bind(int index, const QVariant& value) override;
    bool step() override;
    void reset() override;
    int columnCount() const override { return int(m_p.names.size()); }
    QString columnName(int column) const override { return m_p.names.at(column); }
    QString columnDeclType(int column) const override { return m_p.declTypes.at(column); }
    QVariant value(int column) const override;
    qint64 rowsAffected() const override { return m_rowsAffected; }

    // Gives back the read snapshot, keeping the current row's values (used by the connection).
    void park();
    bool stepping() const { return m_stepping; }

private:
    // The engine's step, marked so that a write it runs (a routine, a sequence) parks the others only.
    int engineStep(sqlite3_stmt* statement);
    // After a park: reads the result again up to the row it stood on; false when it is gone.
    bool resume();
    void setCursor(bool open);
    void readColumns();
    [[noreturn]] void fail(sqlite3_stmt* statement, int rc);
    void bindAll(sqlite3_stmt* statement);
    void runBlock();
    void runToEnd(sqlite3_stmt* statement);
    // A text cell as its column gives it: a date-time for a date column, else a string.
    QVariant textValue(int column, const char* text, int length) const;

    std::shared_ptr<SqliteConnection> m_connection;
    Prepared m_p;
    QString m_poolKey;
    QVariantList m_values;
    mutable SqliteDateText::Cache m_dates;
    // Per column, the last short text fetched and its value: a column that repeats its text from
    // row to row (codes, states, cities, dates) hands out one shared value instead of building a
    // copy per row.
    struct LastText {
        std::string bytes;
        QVariant value;
    };
    mutable std::vector<LastText> m_lastText;
    bool m_started = false;
    bool m_done = false;
    qint64 m_rowsAffected = 0;
    bool m_stepping = false;
    bool m_cursor = false;       // known to the connection as standing inside its result
    bool m_parked = false;
    qint64 m_rowsGiven = 0;      // rows this run returned, the current one included
    QVariantList m_parkedRow;
};

} // namespace vorne::db::sqlite
