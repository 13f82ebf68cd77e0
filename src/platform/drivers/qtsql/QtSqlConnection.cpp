#include "drivers/qtsql/QtSqlConnection.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "core/Catalogue.h"
#include "core/SqlQuoting.h"
#include "drivers/qtsql/OdbcDiagnostics.h"
#include "drivers/qtsql/OdbcStatementText.h"
#include "drivers/qtsql/PgDialect.h"
#include "drivers/qtsql/QtSqlStatement.h"

namespace vorne::db::qtsql {

namespace {

// Translations kept per connection; the library's statements are far fewer, user filters add more.
constexpr qsizetype kTranslationCacheLimit = 1000;

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("vorne_pg_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// The server's message without its severity prefix and the lines after the first
// ("ERROR:  ORA-01979: ...\nCONTEXT: ..." -> "ORA-01979: ...").
QString firstLine(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText();
    text = text.section(u'\n', 0, 0).trimmed();
    static const QRegularExpression severity(QStringLiteral("^(ERROR|FATAL|PANIC):\\s+"));
    return text.remove(severity);
}

// ORA-nnnnn of our routines' messages, else the SQLSTATE when it is all digits, else -1.
int errorCode(const QString& message, const QString& sqlState)
{
    static const QRegularExpression ora(QStringLiteral("^ORA-(\\d+)"));
    if (const auto m = ora.match(message); m.hasMatch())
        return m.captured(1).toInt();
    bool ok = false;
    const int state = sqlState.toInt(&ok);
    return ok ? state : -1;
}

} // namespace

QtSqlConnection::QtSqlConnection(QString name, PgConnectionInfo info)
    : m_name(std::move(name)), m_info(std::move(info)), m_translator(&m_routines)
{
}

std::shared_ptr<QtSqlConnection> QtSqlConnection::open(const PgConnectionInfo& info)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw DatabaseError(Catalogue::tr("O driver PostgreSQL do Qt (QPSQL) não está instalado."), -1);
    std::shared_ptr<QtSqlConnection> connection(new QtSqlConnection(nextConnectionName(), info));
    QSqlDatabase& db = connection->m_db;
    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection->m_name);
    if (!info.host.isEmpty())
        db.setHostName(info.host);
    if (info.port > 0)
        db.setPort(info.port);
    if (!info.user.isEmpty())
        db.setUserName(info.user);
    if (!info.password.isEmpty())
        db.setPassword(info.password);
    db.setDatabaseName(info.databaseName);
    QStringList options = info.options;
    if (!std::any_of(options.cbegin(), options.cend(), [](const QString& o) { return o.startsWith(QLatin1String("connect_timeout=")); }))
        options.append(QStringLiteral("connect_timeout=%1").arg(kConnectTimeoutSeconds));
    db.setConnectOptions(options.join(u';'));
    if (!db.open()) {
        throw DatabaseError(Catalogue::tr("Não foi possível conectar ao banco de dados %1: %2")
                                .arg(info.displayText(), firstLine(db.lastError())),
                            -1);
    }
    connection->m_displayText = info.displayText();
    connection->setUpPostgres();
    return connection;
}

std::shared_ptr<QtSqlConnection> QtSqlConnection::openOdbc(const OdbcConnectionInfo& info)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        throw DatabaseError(Catalogue::tr("O driver ODBC do Qt (QODBC) não está instalado."), -1);
    std::shared_ptr<QtSqlConnection> connection(new QtSqlConnection(nextConnectionName(), {}));
    connection->m_odbc = true;
    connection->m_displayText = info.displayText();
    QSqlDatabase& db = connection->m_db;
    db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection->m_name);
    db.setDatabaseName(info.dataSource); // Qt's driver connects with "DSN=" and the name
    if (!info.user.isEmpty())
        db.setUserName(info.user);
    if (!info.password.isEmpty())
        db.setPassword(info.password);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(kConnectTimeoutSeconds));
    if (!db.open()) {
        throw DatabaseError(Catalogue::tr("Não foi possível conectar à fonte de dados ODBC %1: %2")
                                .arg(info.displayText(), firstLine(db.lastError())),
                            -1);
    }
    switch (db.driver()->dbmsType()) {
    case QSqlDriver::Oracle:
        connection->m_oracle = true;
        break;
    case QSqlDriver::PostgreSQL:
        connection->setUpPostgres();
        break;
    default:
        throw DatabaseError(Catalogue::tr("A fonte de dados ODBC %1 não é um servidor Oracle nem PostgreSQL.").arg(info.displayText()), -1);
    }
    return connection;
}

void QtSqlConnection::setUpPostgres()
{
    execute(QStringLiteral("SET search_path TO sys, public"));
    // A row another session keeps locked is waited for as long as the embedded database waits for
    // its write lock, then refused ("lock timeout", worded by the message table), so that one
    // clerk's open transaction never freezes another's window without end.
    execute(QStringLiteral("SET lock_timeout = %1").arg(kLockTimeoutMs));
    reloadRoutines();
}

QtSqlConnection::~QtSqlConnection()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void QtSqlConnection::fail(const QSqlError& error, const QString& odbcState, const QString& shownSql)
{
    QString message = firstLine(error);
    // psqlODBC ends the server's last line with ';' before a line of its own: without it the
    // message is the server's, as the message table's patterns expect.
    if (!odbcState.isEmpty() && message.endsWith(u';'))
        message.chop(1);
    // QPSQL gives the SQLSTATE as the native code; over ODBC it is the diagnostic record's.
    const QString sqlState = odbcState.isEmpty() ? error.nativeErrorCode() : odbcState;
    // lock_not_available: a row another session keeps locked, waited for past lock_timeout.
    const bool busy = sqlState == QLatin1String("55P03");
    throw DatabaseError(message, errorCode(message, sqlState), shownSql, busy);
}

void QtSqlConnection::fail(const QSqlQuery& query, const QString& shownSql)
{
    fail(query.lastError(), odbcSqlState(query), shownSql);
}

void QtSqlConnection::fail(const QSqlDatabase& db, const QString& shownSql)
{
    fail(db.lastError(), odbcSqlState(db), shownSql);
}

void QtSqlConnection::execute(const QString& sql)
{
    QSqlQuery query(m_db);
    if (!query.exec(sql))
        fail(query, sql);
}

QVariant QtSqlConnection::scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql))
        fail(query, sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!query.exec())
        fail(query, sql);
    return query.next() ? query.value(0) : QVariant();
}

void QtSqlConnection::runScript(const QString& sql) { execute(sql); }

void QtSqlConnection::savepoint(const QString& name) { execute(QStringLiteral("SAVEPOINT ") + sqlQuotedIdentifier(name)); }

void QtSqlConnection::releaseSavepoint(const QString& name)
{
    // Oracle has no RELEASE: its savepoints end with the transaction.
    if (!m_oracle)
        execute(QStringLiteral("RELEASE SAVEPOINT ") + sqlQuotedIdentifier(name));
}

void QtSqlConnection::rollbackToSavepoint(const QString& name)
{
    execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sqlQuotedIdentifier(name));
}

void QtSqlConnection::createSessionTable(const QString& oracleName, const QString& oracleColumns)
{
    m_translator.addSessionTable(oracleName);
    m_translations.clear();
    // CREATE TABLE pg_temp.name makes the temporary table.
    for (const QString& statement :
         m_translator.translate(QStringLiteral("CREATE TABLE %1 (%2)").arg(oracleName, oracleColumns)).statements)
        execute(statement);
}

void QtSqlConnection::installDialect()
{
    runScript(PgDialect::script());
    reloadRoutines();
}

void QtSqlConnection::reloadRoutines()
{
    QSqlQuery query(m_db);
    const QString sql = QStringLiteral(
        "SELECT n.nspname, p.proname, p.prorettype = 'pg_catalog.void'::pg_catalog.regtype"
        "  FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
        " WHERE n.nspname NOT LIKE 'pg\\_%' AND n.nspname NOT IN ('information_schema', 'public')");
    if (!query.exec(sql))
        fail(query, sql);
    PgRoutineCatalog routines;
    while (query.next()) {
        const QString schema = query.value(0).toString();
        const QString function = query.value(1).toString();
        routines.insert(PgTranslator::oracleRoutineName(schema, function),
                        PgRoutine{schema + u'.' + function, query.value(2).toBool()});
    }
    m_routines = std::move(routines);
    m_translations.clear();
}

void QtSqlConnection::setServerClockOffset(qint64 seconds)
{
    scalar(QStringLiteral("SELECT pg_catalog.set_config('%1', $1, false)").arg(QLatin1String(PgDialect::kClockOffsetSetting)),
           {QString::number(seconds)});
}

std::unique_ptr<Statement> QtSqlConnection::prepare(const QString& sql)
{
    return std::make_unique<QtSqlStatement>(shared_from_this(), translation(sql));
}

std::shared_ptr<const PgTranslation> QtSqlConnection::translation(const QString& sql)
{
    if (auto found = m_translations.value(sql))
        return found;
    std::shared_ptr<const PgTranslation> translated;
    if (m_oracle)
        translated = std::make_shared<const PgTranslation>(oracleAsWritten(sql));
    else if (m_odbc)
        translated = std::make_shared<const PgTranslation>(withPositionalMarkers(m_translator.translate(sql)));
    else
        translated = std::make_shared<const PgTranslation>(m_translator.translate(sql));
    if (translated->resultIsRefusal)
        return translated; // holds a password: not kept beyond its statement
    if (m_translations.size() >= kTranslationCacheLimit)
        m_translations.clear();
    m_translations.insert(sql, translated);
    return translated;
}

void QtSqlConnection::countStatement(const QString& shownSql)
{
    if (m_failCountdown > 0 && --m_failCountdown == 0)
        throw DatabaseError(QStringLiteral("injected failure (failStatement)"), -1, shownSql);
}

void QtSqlConnection::atomically(bool wholeBlock, const std::function<void()>& body)
{
    // Oracle undoes a failed statement or block by itself; autocommit makes a statement a
    // transaction of its own.
    if (m_oracle || (!m_inTransaction && !wholeBlock)) {
        body();
        return;
    }
    const bool own = !m_inTransaction;
    if (own)
        beginWork();
    else
        execute(QStringLiteral("SAVEPOINT vorne_statement"));
    try {
        body();
    } catch (...) {
        // The statement's own error is what the caller must see; a failure of the undo itself
        // (a lost connection) would only hide it.
        if (own) {
            if (m_odbc)
                m_db.rollback();
            else
                QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        } else {
            QSqlQuery undo(m_db);
            undo.exec(QStringLiteral("ROLLBACK TO SAVEPOINT vorne_statement"));
            undo.exec(QStringLiteral("RELEASE SAVEPOINT vorne_statement"));
        }
        throw;
    }
    if (own)
        commitWork();
    else
        execute(QStringLiteral("RELEASE SAVEPOINT vorne_statement"));
}

void QtSqlConnection::beginWork()
{
    if (!m_odbc)
        execute(QStringLiteral("BEGIN"));
    else if (!m_db.transaction())
        fail(m_db, QStringLiteral("BEGIN"));
}

void QtSqlConnection::commitWork()
{
    if (!m_odbc)
        execute(QStringLiteral("COMMIT"));
    else if (!m_db.commit())
        fail(m_db, QStringLiteral("COMMIT"));
}

void QtSqlConnection::rollbackWork()
{
    if (!m_odbc)
        execute(QStringLiteral("ROLLBACK"));
    else if (!m_db.rollback())
        fail(m_db, QStringLiteral("ROLLBACK"));
}

void QtSqlConnection::begin()
{
    beginWork();
    m_inTransaction = true;
}

void QtSqlConnection::commit()
{
    // A failed COMMIT ends the transaction too (the server rolls it back).
    m_inTransaction = false;
    commitWork();
}

void QtSqlConnection::rollback()
{
    if (m_oracle) {
        m_inTransaction = false;
        rollbackWork();
        return;
    }
    const QString stateQuery = QStringLiteral("SELECT pg_catalog.current_setting('%1', true)").arg(QLatin1String(PgDialect::kStateSetting));
    QVariant state;
    try {
        state = scalar(stateQuery);
    } catch (const DatabaseError&) {
        // An aborted transaction cannot be read: its session state goes with it, and the rollback
        // below must still run.
    }
    m_inTransaction = false;
    rollbackWork();
    if (!state.isNull())
        scalar(QStringLiteral("SELECT pg_catalog.set_config('%1', $1, false)").arg(QLatin1String(PgDialect::kStateSetting)), {state});
}

} // namespace vorne::db::qtsql
