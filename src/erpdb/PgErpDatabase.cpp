/*
 * Builds the ERP inside a PostgreSQL database and connects to one already built. Creation first
 * connects to the server's postgres database, where the target is looked up and made if absent,
 * then to the target itself, where one transaction lays down schemas, tables, routines, base rows,
 * role, optional demo rows, sequences and the access script, in that order. Opening a PostgreSQL
 * database, by address or by ODBC, refuses one without the ERP, then prepares the session table
 * and the clock offset; an ODBC source with another driver is handed back as connected.
 */
#include "erpdb/PgErpDatabase.h"

#include "core/Catalogue.h"
#include "core/InstallationSettings.h"
#include "drivers/oracle/OracleStatementWriter.h"
#include "drivers/qtsql/QtSqlConnection.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpCreationSteps.h"
#include "erpdb/ErpRoutines.h"

namespace vorne::erpdb {

using db::qtsql::OdbcConnectionInfo;
using db::qtsql::PgConnectionInfo;
using db::qtsql::PgTranslator;
using db::qtsql::QtSqlConnection;

namespace {

const QString kPasswordSetting = QStringLiteral("pg_password");
// Tables whose rows come from pg/base.sql, not from the embedded demo.
const QStringList kBaseTables = {QStringLiteral("VORNE.CONFIG_VORNE"), QStringLiteral("VORNE.MENSAGEM_ERRO")};

// The setting is written over whatever password the parsed address left, so the address cannot
// supply one.
PgConnectionInfo connectionInfo(const QString& url)
{
    PgConnectionInfo info = PgConnectionInfo::fromUrl(url);
    info.password = installationSetting(kPasswordSetting);
    return info;
}

// Doubles inner quotes, so a"b becomes "a""b". CREATE and DROP DATABASE take no bound name, and
// the quoting also keeps its case, so that the name made is the one looked up in pg_database.
QString quotedName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// Gives the first column of the first row, or a null QVariant when there is no row. Arguments are
// bound by position from 0.
QVariant firstValue(db::Connection& connection, const QString& sql, const QVariantList& args = {})
{
    auto st = connection.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        st->bind(i, args[i]);
    return st->step() ? st->value(0) : QVariant();
}

// The schema alone is the sign of an ERP; its tables are not looked at. PostgreSQL folds unquoted
// names to lower case, hence 'vorne'.
bool hasErpObjects(db::Connection& connection)
{
    return firstValue(connection, QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_namespace WHERE nspname = 'vorne'")).toLongLong() > 0;
}

// Drops the database made for a creation that did not finish.
class CreatedDatabaseGuard {
public:
    explicit CreatedDatabaseGuard(PgConnectionInfo maintenance, QString name)
        : m_maintenance(std::move(maintenance)), m_name(std::move(name)) {}
    ~CreatedDatabaseGuard()
    {
        if (m_done)
            return;
        // The destructor may run while another exception unwinds the stack, where a second one
        // escaping would end the program.
        try {
            QtSqlConnection::open(m_maintenance)->runScript(QStringLiteral("DROP DATABASE IF EXISTS ") + quotedName(m_name));
        } catch (const std::exception&) {
            // The creation's own error is the one to report; an empty database left behind is harmless.
        }
    }
    void done() { m_done = true; }

private:
    // Points at the postgres database, because a session cannot drop the database it is connected
    // to.
    PgConnectionInfo m_maintenance;
    QString m_name;
    bool m_done = false;
};

// Copies the embedded demo's rows, table by table in creation order (referenced tables first).
void copyDemoRows(db::Connection& target)
{
    auto source = db::sqlite::SqliteConnection::open(QStringLiteral(":memory:"), erpRoutines(), true);
    fillEmbeddedDatabase(*source, true);
    QStringList tables;
    auto list = source->prepare(QStringLiteral("SELECT NAME FROM SQLITE_MASTER WHERE TYPE = 'table' AND NAME LIKE 'VORNE%' ORDER BY ROWID"));
    while (list->step())
        tables << list->value(0).toString();
    for (const QString& table : std::as_const(tables)) {
        // pg/base.sql has already run by now, so copying these tables would add a second set of
        // rows.
        if (kBaseTables.contains(table))
            continue;
        auto rows = source->prepare(QStringLiteral("SELECT * FROM ") + table);
        std::unique_ptr<db::Statement> insert;
        while (rows->step()) {
            // The insert is prepared at the first row, from that row's columns: three of them give
            // VALUES (:1, :2, :3). A table without rows prepares nothing.
            if (!insert) {
                QStringList columns, values;
                for (int c = 0; c < rows->columnCount(); ++c) {
                    columns << rows->columnName(c);
                    values << QStringLiteral(":%1").arg(c + 1);
                }
                insert = target.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(table, columns.join(QLatin1String(", ")), values.join(QLatin1String(", "))));
            }
            // One prepared statement serves every row of the table, so it is rewound before the
            // new values are bound.
            insert->reset();
            for (int c = 0; c < rows->columnCount(); ++c)
                insert->bind(c, rows->value(c));
            while (insert->step()) {
            }
        }
    }
}

void createObjects(QtSqlConnection& connection, const ErpDatabaseOptions& options, const QString& rolePassword)
{
    // PostgreSQL can roll back definitions as well as rows, so one transaction covers all the
    // steps below. CREATE DATABASE is refused inside a transaction, which is why it happens
    // earlier.
    connection.begin();
    connection.installDialect();
    // The library's schemas but the dialect's own (sys), then its objects.
    for (const QString& schema : db::oracle::librarySchemas())
        if (schema != QLatin1String("SYS"))
            connection.runScript(QStringLiteral("CREATE SCHEMA ") + schema);
    // (Run as they are translated: the server prepares no definitions.)
    const PgTranslator translator(nullptr);
    // One source statement may translate into several, which run in the order given.
    for (const QString& statement : schemaStatements())
        for (const QString& pgStatement : translator.translate(statement).statements)
            connection.runScript(pgStatement);
    connection.runScript(erpScript(QStringLiteral("pg/routines.sql")));
    // The reload follows the script so that it finds the routines just created.
    connection.reloadRoutines();
    connection.runScript(erpScript(QStringLiteral("pg/base.sql")));
    createRole(connection, rolePassword);
    if (options.demoData)
        copyDemoRows(connection);
    // Sequences come after the rows: each start is worked out on this connection, which by then
    // holds the base rows and any demo rows.
    for (const SequenceSource& sequence : kSequences) {
        connection.runScript(QStringLiteral("CREATE SEQUENCE %1 START WITH %2")
                                 .arg(QLatin1String(sequence.name))
                                 .arg(sequenceStart(connection, sequence)));
    }
    connection.runScript(erpScript(QStringLiteral("pg/access.sql")));
    connection.commit();
}

} // namespace

void PgErpDatabase::create(const QString& url, const ErpDatabaseOptions& options)
{
    const PgConnectionInfo info = connectionInfo(url);
    // Read before the first connection, so that a failure here leaves the server untouched.
    const QString password = configuredRolePassword();

    PgConnectionInfo maintenance = info;
    maintenance.databaseName = QStringLiteral("postgres");
    std::unique_ptr<CreatedDatabaseGuard> guard;
    {
        auto server = QtSqlConnection::open(maintenance);
        if (firstValue(*server, QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_database WHERE datname = :name"),
                       {info.databaseName}).toLongLong() == 0) {
            // PostgreSQL accepts an encoding and locale that differ from the template's only with
            // template0.
            server->runScript(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'")
                                  .arg(quotedName(info.databaseName)));
            // Armed only for a database made here; one that already existed is never dropped.
            guard = std::make_unique<CreatedDatabaseGuard>(maintenance, info.databaseName);
        }
    }
    {
        // The block closes this connection before the guard can run, as PostgreSQL refuses to drop
        // a database that has open sessions.
        auto connection = QtSqlConnection::open(info);
        if (hasErpObjects(*connection))
            throw Exception(Catalogue::tr("O banco de dados \"%1\" já contém o ERP; nada foi criado.").arg(info.displayText()));
        createObjects(*connection, options, password);
    }
    if (guard)
        guard->done();
}

db::ConnectionPtr PgErpDatabase::open(const QString& url, const ErpConnectionOptions& options)
{
    const PgConnectionInfo info = connectionInfo(url);
    auto connection = QtSqlConnection::open(info);
    if (!hasErpObjects(*connection))
        throw Exception(Catalogue::tr("O banco de dados \"%1\" não contém o ERP; crie-o com vorne-sql --create.").arg(info.displayText()));
    connection->createSessionTable(kSessionTable, kSessionTableColumns);
    // With an offset of zero nothing is set.
    if (options.serverClockOffsetSeconds != 0)
        connection->setServerClockOffset(options.serverClockOffsetSeconds);
    return connection;
}

db::ConnectionPtr PgErpDatabase::openOdbc(const QString& url, const ErpConnectionOptions& options)
{
    OdbcConnectionInfo info = OdbcConnectionInfo::fromUrl(url);
    info.user = installationSetting(QStringLiteral("odbc_user"));
    info.password = installationSetting(QStringLiteral("odbc_password"));
    auto connection = QtSqlConnection::openOdbc(info);
    if (connection->driverName() != QLatin1String("postgresql"))
        return connection; // Oracle: the site's own database, its clock the server's
    // Only PostgreSQL reaches this check, which reads pg_catalog and would fail on Oracle.
    if (!hasErpObjects(*connection))
        throw Exception(Catalogue::tr("O banco de dados \"%1\" não contém o ERP; crie-o com vorne-sql --create.").arg(info.displayText()));
    connection->createSessionTable(kSessionTable, kSessionTableColumns);
    if (options.serverClockOffsetSeconds != 0)
        connection->setServerClockOffset(options.serverClockOffsetSeconds);
    return connection;
}

} // namespace vorne::erpdb
