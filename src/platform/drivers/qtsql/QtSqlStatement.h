#pragma once
// A statement of QtSqlConnection. Holds its connection alive. Each translated statement is
// prepared on the server at its first run (under the connection's savepoint, so a syntax error
// inside a transaction undoes only itself); results are read whole by the driver, so other
// statements may run while one is being stepped. Column names and types are known after the
// first step. A BEGIN ... END; block runs all its statements on the first step, all or nothing.
// A query read in blocks on PostgreSQL runs as a cursor held on the server (WITH HOLD): the result
// is made once, at open, from the snapshot of that moment, kept by the server and fetched a block
// at a time; it holds no lock and no transaction. A rollback of the transaction it was declared
// in takes it away: it is then declared again and moved past the rows already given.
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "drivers/Connection.h"
#include "drivers/qtsql/PgTranslator.h"

namespace vorne::db::qtsql {

class QtSqlConnection;

class QtSqlStatement final : public Statement {
public:
    QtSqlStatement(std::shared_ptr<QtSqlConnection> connection, std::shared_ptr<const PgTranslation> translation);
    ~QtSqlStatement() override;

    QStringList parameterNames() const override { return m_translation->parameterNames; }
    void bind(int index, const QVariant& value) override;
    bool step() override;
    void reset() override;
    int columnCount() const override { return int(m_names.size()); }
    QString columnName(int column) const override { return m_names.at(column); }
    QString columnDeclType(int column) const override { return m_declTypes.at(column); }
    QVariant value(int column) const override;
    qint64 rowsAffected() const override { return m_rowsAffected; }
    void readInBlocks(int rows) override { m_blockRows = rows; }

    // A value as it travels to the server: text for everything but bytes (see QtSqlConnection).
    static QVariant serverValue(const QVariant& value);

private:
    QSqlQuery& run(size_t index);
    void readColumns(const QSqlQuery& query);
    bool usesServerCursor() const;
    void declareCursor();
    // The next block of the cursor into m_block; false when the cursor had no more rows.
    bool fetchBlock();
    void closeCursor() noexcept;
    QSqlQuery& current() const { return m_block ? *m_block : *m_queries.front(); }

    std::shared_ptr<QtSqlConnection> m_connection;
    std::shared_ptr<const PgTranslation> m_translation;
    std::vector<std::unique_ptr<QSqlQuery>> m_queries; // prepared on first use
    QVariantList m_values;
    QStringList m_names;
    QStringList m_declTypes;
    std::vector<int> m_types;
    bool m_started = false;
    bool m_done = false;
    qint64 m_rowsAffected = 0;
    int m_blockRows = 0;
    QString m_cursorName;                  // of the server cursor while it is declared
    std::unique_ptr<QSqlQuery> m_block;    // its last block
    int m_blockSize = 0;                   // rows in that block
    qint64 m_rowsGiven = 0;
};

} // namespace vorne::db::qtsql
