#include "erpdb/ErpDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/Catalogue.h"
#include "drivers/qtsql/OdbcConnectionInfo.h"
#include "drivers/qtsql/PgConnectionInfo.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpCreationSteps.h"
#include "erpdb/ErpRoutines.h"
#include "erpdb/PgErpDatabase.h"

namespace vorne::erpdb {

using db::sqlite::SqliteConnection;

namespace {

// Removes a half-made database file unless the creation finished.
class PartialFileGuard {
public:
    explicit PartialFileGuard(QString path) : m_path(std::move(path)) {}
    ~PartialFileGuard()
    {
        if (m_done)
            return;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(m_path + QLatin1String(suffix));
    }
    void done() { m_done = true; }

private:
    QString m_path;
    bool m_done = false;
};

// Tables every ERP database file holds: a file without them is not one.
const QStringList kErpTables = {QStringLiteral("DUAL"), QStringLiteral("SYS.SEQUENCES"), QStringLiteral("SYS.ROLES"),
                                QStringLiteral("VORNE.CONFIG_VORNE")};

// The address travels to the plug-in as one line of the hand-over: a line break in it would add
// settings of its own, and no file or server name needs a control character.
void checkAddress(const QString& location)
{
    const bool control = std::any_of(location.begin(), location.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control)
        throw Exception(Catalogue::tr("O endereço do banco de dados contém caracteres de controle (quebra de linha, "
                                      "tabulação...) e não foi usado."));
}

void createSequences(SqliteConnection& connection)
{
    for (const SequenceSource& sequence : kSequences)
        connection.createSequence(QLatin1String(sequence.name), sequenceStart(connection, sequence), 1);
}

} // namespace

bool isErpDatabaseUrl(const QString& location)
{
    return db::qtsql::PgConnectionInfo::isUrl(location) || db::qtsql::OdbcConnectionInfo::isUrl(location);
}

void createErpDatabase(const QString& path, const ErpDatabaseOptions& options)
{
    checkAddress(path);
    if (db::qtsql::OdbcConnectionInfo::isUrl(path))
        throw Exception(Catalogue::tr("Um banco de dados não é criado por ODBC: crie-o pelo endereço postgresql://... "
                                       "(ou, no Oracle, com os scripts do servidor)."));
    if (isErpDatabaseUrl(path)) {
        PgErpDatabase::create(path, options);
        return;
    }
    if (QFileInfo::exists(path))
        throw Exception(Catalogue::tr("O arquivo \"%1\" já existe; o banco de dados não foi criado.").arg(path));
    const QString password = configuredRolePassword();

    PartialFileGuard guard(path);
    {
        auto connection = SqliteConnection::open(path, erpRoutines(), true);
        // The ERP's data and the role password's hash: the owner's only, whatever the umask.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto& sqlite = *connection;
        connection->begin();
        fillEmbeddedDatabase(sqlite, options.demoData);
        createRole(*connection, password);
        createSequences(sqlite);
        connection->commit();
    }
    guard.done();
}

db::ConnectionPtr openErpConnection(const QString& path, const ErpConnectionOptions& options)
{
    checkAddress(path);
    if (db::qtsql::OdbcConnectionInfo::isUrl(path))
        return PgErpDatabase::openOdbc(path, options);
    if (isErpDatabaseUrl(path))
        return PgErpDatabase::open(path, options);
    // The catalogue named in full: lupdate takes the return type db::ConnectionPtr for this function's class.
    if (!QFileInfo::exists(path))
        throw Exception(vorne::Catalogue::tr("Banco de dados não encontrado: \"%1\".").arg(path));
    auto connection = SqliteConnection::open(path, erpRoutines(), false, kErpTables);
    connection->createSessionTable(kSessionTable, kSessionTableColumns);
    connection->setServerClockOffset(options.serverClockOffsetSeconds);
    connection->session().insert(kSessionUser, options.user.toUpper());
    return connection;
}

} // namespace vorne::erpdb
