#pragma once
// A prepared statement of SqliteConnection. Holds its connection alive. Column kinds (DATE,
// expression, other) are read once at prepare, so fetching a value is one switch on the engine type.
// A BEGIN ... END; block runs all its statements on the first step inside a savepoint: it returns
// no rows, and a failure leaves nothing of the block written.
#include <memory>
#include <vector>

#include "drivers/Connection.h"
#include "drivers/sqlite/OracleTranslator.h"
#include "drivers/sqlite/SqliteDateText.h"

struct sqlite3_stmt;

namespace vorne::db::sqlite {

class SqliteConnection;

class SqliteStatement final : public Statement {
public:
    SqliteStatement(std::shared_ptr<SqliteConnection> connection, std::shared_ptr<const Translation> translation);
    ~SqliteStatement() override;

    QStringList parameterNames() const override { return m_translation->parameterNames; }
    void bind(int index, const QVariant& value) override;
    bool step() override;
    void reset() override;
    int columnCount() const override { return int(m_names.size()); }
    QString columnName(int column) const override { return m_names.at(column); }
    QString columnDeclType(int column) const override { return m_declTypes.at(column); }
    QVariant value(int column) const override;
    qint64 rowsAffected() const override { return m_rowsAffected; }

private:
    enum class ColumnKind : unsigned char { Other, Date, Expression };
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, Finalizer>;

    [[noreturn]] void fail(sqlite3_stmt* statement, int rc);
    void bindAll(sqlite3_stmt* statement);
    void runBlock();
    void runToEnd(sqlite3_stmt* statement);

    std::shared_ptr<SqliteConnection> m_connection;
    std::shared_ptr<const Translation> m_translation;
    std::vector<StatementPtr> m_statements;
    QVariantList m_values;
    QStringList m_names;
    QStringList m_declTypes;
    std::vector<ColumnKind> m_kinds;
    mutable SqliteDateText::Cache m_dates;
    bool m_started = false;
    bool m_done = false;
    qint64 m_rowsAffected = 0;
};

} // namespace vorne::db::sqlite
