#pragma once
// The multi-user back end: a PostgreSQL database through Qt SQL's QPSQL driver, speaking the
// library's Oracle SQL (PgTranslator) with the dialect's objects in the database (PgDialect).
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
#include "drivers/qtsql/PgConnectionInfo.h"
#include "drivers/qtsql/PgTranslator.h"

class QSqlError;
class QSqlQuery;

namespace vorne::db::qtsql {

class QtSqlConnection final : public Connection, public std::enable_shared_from_this<QtSqlConnection> {
public:
    // Connects; throws DatabaseError with a Portuguese message when it cannot.
    static std::shared_ptr<QtSqlConnection> open(const PgConnectionInfo& info);
    ~QtSqlConnection() override;
    QtSqlConnection(const QtSqlConnection&) = delete;
    QtSqlConnection& operator=(const QtSqlConnection&) = delete;

    std::unique_ptr<Statement> prepare(const QString& sql) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return m_inTransaction; }
    QString driverName() const override { return QStringLiteral("postgresql"); }
    // Counts every statement sent for a Statement (each statement of a block); not the driver's
    // own savepoints, begin, commit or rollback.
    void failStatement(int nth) override { m_failCountdown = nth; }

    // Runs PostgreSQL statements as written (scripts: DDL, dollar-quoted bodies), no translation.
    void runScript(const QString& sql);
    // Creates or replaces the dialect's objects (PgDialect) and rereads the routines.
    void installDialect();
    // Rereads the routine catalog (after a script created routines).
    void reloadRoutines();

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
    [[noreturn]] static void fail(const QSqlError& error, const QString& shownSql);

private:
    QtSqlConnection(QString name, PgConnectionInfo info);
    void execute(const QString& sql);
    QVariant scalar(const QString& sql, const QVariantList& values = {});

    QString m_name;
    PgConnectionInfo m_info;
    QSqlDatabase m_db;
    PgRoutineCatalog m_routines;
    PgTranslator m_translator;
    QHash<QString, std::shared_ptr<const PgTranslation>> m_translations;
    bool m_inTransaction = false;
    int m_failCountdown = 0;
};

} // namespace vorne::db::qtsql
