/*
 * Runs one throwaway PostgreSQL server for the whole test process and gives tests their own
 * databases on it. The first call of instance() initialises and starts the server in a temporary
 * directory; if that fails, the reason is kept and no second attempt is made. Databases are cloned
 * from a template that is built on first use, and PgTestDatabase drops its clone when destroyed. A
 * global test environment stops the server at the end, before the directory goes away.
 */
#include "PgTestServer.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ErpTestDatabase.h"
#include "drivers/qtsql/QtSqlConnection.h"
#include "erpdb/ErpDatabase.h"

namespace vorne::erpdb::test {

struct PgTestServer::State {
    QString bin;
    // Holds the data directory, the log and the socket, and is deleted with the State, so the
    // server must be stopped first.
    QTemporaryDir dir;
    int port = 0;
    bool asNobody = false;
    // True once pg_ctl has started the server; stop() skips the shutdown otherwise.
    bool running = false;
    // Connected to the postgres database, because a database cannot be dropped from a session of
    // its own.
    std::shared_ptr<db::qtsql::QtSqlConnection> maintenance;
    bool demoTemplate = false;
    bool emptyTemplate = false;
    int databases = 0;
};

namespace {

std::unique_ptr<PgTestServer::State> g_state;
// Holds a plain pointer into g_state, so it has to be released first.
std::unique_ptr<PgTestServer> g_server;
QString g_skipReason;
bool g_tried = false;

// Picks the highest version that has both programs, or returns an empty text. Versions compare as
// numbers: 15 beats 9.6, which would win as text. A folder whose name is no version gives a null
// number and is never greater.
QString serverBinaries()
{
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QString best;
    QVersionNumber bestVersion;
    for (const QString& version : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString bin = root.filePath(version + QStringLiteral("/bin"));
        const QVersionNumber number = QVersionNumber::fromString(version);
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/pg_ctl")) && number > bestVersion) {
            best = bin;
            bestVersion = number;
        }
    }
    return best;
}

// Binding to port 0 lets the system choose a free port, which getsockname then reads. The socket
// is closed so that the server can take the port; 0 means failure.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Runs a server program (as nobody when needed); its output on failure.
QString run(const PgTestServer::State& state, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (state.asNobody)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                                             state.bin + u'/' + program} + arguments);
    else
        process.start(state.bin + u'/' + program, arguments);
    // Covers a program that does not start, exceeds two minutes, crashes or returns a non-zero
    // code.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 falhou: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
    return {};
}

// Returns an empty text on success, otherwise the reason for skipping. It can fail halfway or
// throw, so the caller runs stop() after a failure.
QString start(PgTestServer::State& state)
{
    state.bin = serverBinaries();
    if (state.bin.isEmpty())
        return QStringLiteral("PostgreSQL server binaries not installed (Debian package postgresql); PostgreSQL tests skipped");
    if (!state.dir.isValid())
        return QStringLiteral("no temporary directory");
    // PostgreSQL refuses to run as root, so root hands the directory to nobody and run() goes
    // through runuser.
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::chown(QFile::encodeName(state.dir.path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            return QStringLiteral("cannot hand the data directory to user nobody");
        state.asNobody = true;
    }
    state.port = freePort();
    const QString data = state.dir.filePath(QStringLiteral("data"));
    // Trust authentication lets the URLs go without a password. The C locale sorts by code, while
    // C.UTF-8 still classifies accented letters.
    QString failure = run(state, QStringLiteral("initdb"),
                          {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("vorne"), QStringLiteral("--auth=trust"),
                           QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--lc-ctype=C.UTF-8"),
                           QStringLiteral("--no-sync")});
    if (!failure.isEmpty())
        return failure;
    // The -w option waits until the server accepts connections, which the open below relies on.
    // Messages stay in English because tests compare them, and durability is off since the data is
    // disposable.
    failure = run(state, QStringLiteral("pg_ctl"),
                  {QStringLiteral("-D"), data, QStringLiteral("-l"), state.dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                   QStringLiteral("-o"),
                   QStringLiteral("-p %1 -c listen_addresses=127.0.0.1 -c unix_socket_directories=%2 -c fsync=off "
                                  "-c full_page_writes=off -c synchronous_commit=off -c lc_messages=C")
                       .arg(state.port)
                       .arg(state.dir.path()),
                   QStringLiteral("start")});
    if (!failure.isEmpty())
        return failure;
    // Set before the connection is opened, so that stop() still ends the server if opening throws.
    state.running = true;
    state.maintenance = db::qtsql::QtSqlConnection::open(db::qtsql::PgConnectionInfo::fromUrl(
        QStringLiteral("postgresql://vorne@127.0.0.1:%1/postgres").arg(state.port)));
    return {};
}

void stop(PgTestServer::State& state)
{
    state.maintenance.reset();
    if (state.running)
        run(state, QStringLiteral("pg_ctl"), {QStringLiteral("-D"), state.dir.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                                              QStringLiteral("immediate"), QStringLiteral("stop")});
    state.running = false;
}

class ServerEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        g_server.reset();
        // Null when no test asked for the server.
        if (g_state)
            stop(*g_state);
        g_state.reset();
    }
};

[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

} // namespace

PgTestServer* PgTestServer::instance()
{
    if (!g_tried) {
        g_tried = true;
        auto state = std::make_unique<State>();
        try {
            g_skipReason = start(*state);
        } catch (const std::exception& e) {
            g_skipReason = QString::fromUtf8(e.what());
        }
        if (g_skipReason.isEmpty()) {
            // The pointer stays valid after the move below, which changes the owner and not the
            // object.
            g_server.reset(new PgTestServer(state.get()));
        } else {
            stop(*state);
        }
        g_state = std::move(state);
    }
    return g_server.get();
}

QString PgTestServer::skipReason() { return g_skipReason; }

QString PgTestServer::url(const QString& name) const
{
    return QStringLiteral("postgresql://vorne@127.0.0.1:%1/%2").arg(m_state->port).arg(name);
}

QString PgTestServer::logText() const
{
    QFile log(m_state->dir.filePath(QStringLiteral("server.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void PgTestServer::runOnServer(const QString& sql) { m_state->maintenance->runScript(sql); }

QString PgTestServer::copyErpDatabase(bool demo, const QString& name)
{
    const QString templateName = demo ? QStringLiteral("erp_demo") : QStringLiteral("erp_empty");
    // A reference, so that setting it below updates the flag in the State.
    bool& made = demo ? m_state->demoTemplate : m_state->emptyTemplate;
    if (!made) {
        RolePasswordEnvironment password;
        createErpDatabase(url(templateName), {demo});
        // Reached only if creation did not throw; otherwise the next call tries again.
        made = true;
    }
    const QString database = name.isEmpty() ? QStringLiteral("erp_test_%1").arg(++m_state->databases) : name;
    // PostgreSQL refuses to copy a template that has other sessions, so no connection to it may
    // stay open.
    runOnServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(database, templateName));
    return database;
}

void PgTestServer::dropDatabase(const QString& name)
{
    // FORCE ends sessions still connected, which would otherwise block the drop.
    runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

// Needs a running server, as instance() is dereferenced unchecked; tests require PostgreSQL before
// declaring one.
PgTestDatabase::PgTestDatabase(bool demo, const QString& name) : m_name(PgTestServer::instance()->copyErpDatabase(demo, name)) {}

PgTestDatabase::~PgTestDatabase()
{
    // An exception leaving a destructor would end the process, so it becomes a test failure
    // instead.
    try {
        PgTestServer::instance()->dropDatabase(m_name);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "test database not dropped: " << e.what();
    }
}

QString PgTestDatabase::url() const { return PgTestServer::instance()->url(m_name); }

// The offset is in seconds: 3 * 3600 puts SYSDATE three hours ahead.
db::ConnectionPtr PgTestDatabase::open(qint64 clockOffset) const
{
    return openErpConnection(url(), {QStringLiteral("VORNE"), clockOffset});
}

} // namespace vorne::erpdb::test
