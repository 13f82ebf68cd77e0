#pragma once
// The multi-user back end: a PostgreSQL database through Qt SQL's QPSQL driver, speaking the
// library's Oracle SQL (PgTranslator) with the dialect's objects in the database (PgDialect).
// Through Qt's ODBC driver (openOdbc) the same for a PostgreSQL data source, while an Oracle data
// source gets the statements as the library writes them (only the parameter markers become `?`,
// OdbcStatementText): Oracle keeps its own semantics, session and statement-level atomicity.
//
// Oracle behaviour kept:
//  - a failed statement undoes only itself: inside a transaction every statement runs under a
//    savepoint, so the transaction goes on (PostgreSQL would otherwise refuse everything until
//    the rollback); a BEGIN ... END; block is all or nothing (a transaction of its own outside one);
//  - the routines' session state (company, NLS, pending accounting notes) survives a rollback, as
//    package state does; it is lost only when the failing statement itself changed it;
//  - '' is NULL both ways; DATE columns come back as QDateTime (wall-clock time as stored: values
//    travel as 'YYYY-MM-DD HH:MM:SS' text, never through a time zone); NUMBER values come back as
//    qlonglong when whole, double otherwise; result column names as Oracle gives them.
//  - Declared types (columnDeclType) come from the PostgreSQL type of columns that stem from a
//    table or view (PgDialect::declaredType); expressions have none, as on the embedded engine.
// Values are sent by Qt as escaped literals of EXECUTE: the server's statement log, when enabled
// (log_statement), would show them; the role password is sent that way by SET ROLE, so that log
// should stay off, as it is by default. Errors carry the server's first message line.
#include <QHash>
#include <QSqlDatabase>
#include <functional>
#include <memory>

#include "drivers/Connection.h"
#include "drivers/qtsql/OdbcConnectionInfo.h"
#include "drivers/qtsql/PgConnectionInfo.h"
#include "drivers/qtsql/PgTranslator.h"

class QSqlError;
class QSqlQuery;

namespace vorne::db::qtsql {

class QtSqlConnection final : public Connection, public std::enable_shared_from_this<QtSqlConnection> {
public:
    // How long a PostgreSQL statement waits for a row another session keeps locked.
    static constexpr int kLockTimeoutMs = 5000;
    // How long opening a connection may take (network, server start-up, log-in) when the address
    // sets no connect_timeout: a server that never answers is refused instead of hanging a program
    // that has no one to ask or to stop it.
    static constexpr int kConnectTimeoutSeconds = 10;
    // Connects; throws DatabaseError with a Portuguese message when it cannot.
    static std::shared_ptr<QtSqlConnection> open(const PgConnectionInfo& info);
    // Connects to an ODBC data source whose server is PostgreSQL or Oracle (any other is refused).
    static std::shared_ptr<QtSqlConnection> openOdbc(const OdbcConnectionInfo& info);
    ~QtSqlConnection() override;
    QtSqlConnection(const QtSqlConnection&) = delete;
    QtSqlConnection& operator=(const QtSqlConnection&) = delete;

    std::unique_ptr<Statement> prepare(const QString& sql) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return m_inTransaction; }
    void savepoint(const QString& name) override;
    void releaseSavepoint(const QString& name) override;
    void rollbackToSavepoint(const QString& name) override;
    QString driverName() const override { return m_oracle ? QStringLiteral("oracle") : QStringLiteral("postgresql"); }
    // Whether the connection goes through ODBC (parameters bound with their own types there).
    bool viaOdbc() const { return m_odbc; }
    // Address of the database, without password, for messages.
    QString displayText() const { return m_displayText; }
    // Counts every statement sent for a Statement (each statement of a block); not the driver's
    // own savepoints, begin, commit or rollback.
    void failStatement(int nth) override { m_failCountdown = nth; }

    // Runs PostgreSQL statements as written (scripts: DDL, dollar-quoted bodies), no translation.
    void runScript(const QString& sql);
    // Creates or replaces the dialect's objects (PgDialect) and rereads the routines.
    void installDialect();
    // Rereads the routine catalog (after a script created routines).
    void reloadRoutines();
    // Gives this connection its own copy of the table `oracleName` (columns in the Oracle dialect),
    // as an Oracle global temporary table: what the connection writes there no other one sees, and
    // it goes with the connection. Statements naming the table reach the copy from then on.
    void createSessionTable(const QString& oracleName, const QString& oracleColumns);

    // SYSDATE is the server clock plus this offset (tests put the clocks hours apart).
    void setServerClockOffset(qint64 seconds);

    const PgConnectionInfo& info() const { return m_info; }

    // Used by QtSqlStatement.
    QSqlDatabase& database() { return m_db; }
    std::shared_ptr<const PgTranslation> translation(const QString& sql);
    void countStatement(const QString& shownSql); // throws when failStatement() chose this one
    // Runs `body` so that its failure leaves nothing behind: under a savepoint inside a
    // transaction; as a transaction of its own outside one when `wholeBlock`.
    void atomically(bool wholeBlock, const std::function<void()>& body);
    // Throws the failed call's error with the server's code (the SQLSTATE, or the ORA-nnnnn of
    // our routines' messages).
    [[noreturn]] static void fail(const QSqlQuery& query, const QString& shownSql);
    [[noreturn]] static void fail(const QSqlDatabase& db, const QString& shownSql);

private:
    QtSqlConnection(QString name, PgConnectionInfo info);
    void setUpPostgres();
    void execute(const QString& sql);
    // The transaction itself: SQL on QPSQL, the driver's calls on ODBC (which tracks its mode).
    void beginWork();
    void commitWork();
    void rollbackWork();
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    [[noreturn]] static void fail(const QSqlError& error, const QString& odbcState, const QString& shownSql);

    QString m_name;
    PgConnectionInfo m_info;
    QSqlDatabase m_db;
    PgRoutineCatalog m_routines;
    PgTranslator m_translator;
    QHash<QString, std::shared_ptr<const PgTranslation>> m_translations;
    bool m_inTransaction = false;
    int m_failCountdown = 0;
    bool m_odbc = false;
    bool m_oracle = false;
    QString m_displayText;
};

} // namespace vorne::db::qtsql
