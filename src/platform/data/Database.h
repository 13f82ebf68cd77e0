#pragma once
// The database component: a name that queries find it by (case-insensitive), a parameter list of
// name=value lines, and a connection that is either adopted from the host (shared: never closed
// here) or made by logging in from the parameter list, which then runs the after-connect handler.
// Statements commit on their own unless a transaction was started.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "drivers/Connection.h"

namespace vorne::data {

class DataSet;

class Database : public QObject {
    Q_OBJECT
public:
    using Connector = std::function<db::ConnectionPtr(const QStringList& params)>;

    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // The live database of that name, or null.
    static Database* find(const QString& databaseName);
    // How a database logs in by itself from its parameter list (set by the application).
    static void setConnector(Connector connector);

    const QString& databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    const QString& driverName() const { return m_driverName; }
    void setDriverName(const QString& name) { m_driverName = name; }
    bool loginPrompt() const { return m_loginPrompt; }
    void setLoginPrompt(bool prompt) { m_loginPrompt = prompt; }

    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& lines) { m_params = lines; }
    // Value of the line "NAME=value" (name compared without regard to case); empty when absent.
    QString paramValue(const QString& name) const;
    bool hasParam(const QString& name) const;
    void setParamValue(const QString& name, const QString& value);

    bool connected() const { return m_connection != nullptr; }
    // Logs in from the parameter list, then runs afterConnect. Nothing when already connected.
    void open();
    // Closes the datasets, then releases the connection (an adopted one stays open for its owner).
    void close();

    // The adopted connection, or null. Setting a handle adopts the host's open connection without
    // logging in; setting null detaches.
    db::Connection* handle() const { return m_connection.get(); }
    void setHandle(db::Connection* connection);

    // The connection in use, logging in first when closed.
    db::Connection& connection();

    // While a transaction is held (below) these work on a savepoint inside it: commit keeps the
    // save's rows in the held transaction, rollback undoes only the save.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // A unit of work over several saves (a new record with its child rows, written when the user
    // saves the record): from holdTransaction on, the first startTransaction begins one
    // transaction on the connection and each save runs in a savepoint of it, so its rules see what
    // was saved before; other connections see nothing of it, and a crash leaves nothing of it,
    // until commitHeldTransaction. endHeldTransaction rolls back what was not committed.
    void holdTransaction();
    void commitHeldTransaction();
    void endHeldTransaction();
    bool transactionHeld() const { return m_held; }
    // Writes the cached updates of every dataset in one transaction; on failure rolls back and
    // keeps every cache as it was.
    void applyUpdates(const QList<DataSet*>& dataSets);

    QList<DataSet*> dataSets() const;
    void closeDataSets();

    std::function<void(Database&)> afterConnect;

    // Used by queries: they attach while open.
    void attachDataSet(DataSet* dataSet);
    void detachDataSet(DataSet* dataSet);

private:
    QString m_databaseName;
    QString m_driverName = QStringLiteral("ORACLE");
    bool m_loginPrompt = false;
    QStringList m_params;
    db::ConnectionPtr m_connection;
    QList<QPointer<DataSet>> m_dataSets;
    bool m_held = false;
    bool m_savepoint = false; // a save inside the held transaction is running
};

// Holds the database's transaction for the scope (Database::holdTransaction); what was not
// committed is rolled back when leaving it.
class HeldTransaction {
public:
    explicit HeldTransaction(Database& database) : m_database(database) { m_database.holdTransaction(); }
    ~HeldTransaction();
    HeldTransaction(const HeldTransaction&) = delete;
    HeldTransaction& operator=(const HeldTransaction&) = delete;
    void commit() { m_database.commitHeldTransaction(); }

private:
    Database& m_database;
};

// Starts a transaction and rolls it back when leaving the scope without commit().
class TransactionGuard {
public:
    explicit TransactionGuard(Database& database) : m_database(database) { m_database.startTransaction(); }
    ~TransactionGuard();
    void commit();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

private:
    Database& m_database;
    bool m_done = false;
};

} // namespace vorne::data
