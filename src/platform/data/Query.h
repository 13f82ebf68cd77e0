#pragma once
// A dataset defined by a statement: SQL as lines, `:name` parameters, run on the database found by
// its name. Changing the SQL closes the query and re-reads the parameter names (values of names
// still present are kept).
#include "data/DataSet.h"
#include "data/Param.h"
#include "data/SqlStrings.h"
#include "drivers/Connection.h"

namespace vorne::data {

class Database;

class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    const QString& databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name);
    // The database of that name; throws when there is none.
    Database& database() const;

    SqlStrings& sql() { return m_sql; }
    const SqlStrings& sql() const { return m_sql; }

    Params& params() { return m_params; }
    Param& paramByName(const QString& name) { return m_params.paramByName(name); }

    // Runs a statement that returns no rows.
    void execSql();
    qint64 rowsAffected() const { return m_rowsAffected; }

    db::Connection& connection() override;

protected:
    void openCursor(std::vector<Column>& columns) override;
    bool fetchRows(std::vector<QVector<QVariant>>& rows, int count) override;
    void closeCursor() override;

private:
    std::unique_ptr<db::Statement> prepareStatement();

    QString m_databaseName;
    SqlStrings m_sql;
    Params m_params;
    qint64 m_rowsAffected = 0;
    std::unique_ptr<db::Statement> m_cursor;  // the open statement, until its last row is read
    bool m_cursorHasRow = false;              // the cursor stands on a row not given yet
    QPointer<Database> m_attachedTo;
};

} // namespace vorne::data
