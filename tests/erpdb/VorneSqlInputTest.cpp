// vorne-sql run as a person or a script runs it, on input that once hung it, stored damaged text,
// changed a file that was not its own or kept a password in sight.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ErpTestDatabase.h"

namespace vorne::erpdb::test {
namespace {

struct SqlRun {
    bool finished = false;
    int exitCode = -1;
    QString said; // standard output and error
};

// The argument for printf's %b: bytes as they are, whatever their encoding (QProcess would pass
// its arguments as UTF-8).
QString printfEscaped(const QByteArray& bytes)
{
    QString text;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\0%1").arg(u, 3, 8, QLatin1Char('0'));
    }
    return text;
}

// Runs `program` (vorne-sql) with these arguments, byte for byte, through the shell; a run that
// has not ended after 40 s is stopped and reported as not finished.
SqlRun runSql(const QList<QByteArray>& arguments, const QProcessEnvironment& environment, const QByteArray& input = {},
              const QString& program = QStringLiteral(VORNE_SQL_PATH))
{
    QString script = QStringLiteral("exec \"$0\"");
    QStringList args;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        script += QStringLiteral(" \"$(printf '%b' \"${%1}\")\"").arg(i + 1);
        args << printfEscaped(arguments[i]);
    }
    QProcess sql;
    sql.setProcessEnvironment(environment);
    sql.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, program} + args);
    sql.write(input);
    sql.closeWriteChannel();
    SqlRun run;
    run.finished = sql.waitForFinished(40000);
    if (!run.finished) {
        sql.kill();
        sql.waitForFinished();
    }
    run.exitCode = sql.exitCode();
    run.said = QString::fromUtf8(sql.readAllStandardOutput() + sql.readAllStandardError());
    return run;
}

// A TCP port that takes connections (the kernel completes them) and never answers.
class SilentServer {
public:
    SilentServer()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(m_fd, 8) == 0
            && getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

QProcessEnvironment cleanEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"VORNE_CONFIG", "VORNE_ROLE_PASSWORD", "VORNE_PG_PASSWORD", "PGPASSWORD", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    return env;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(sem arquivo)");
}

qlonglong familyCount(const QString& path)
{
    auto st = openErpConnection(path)->prepare(QStringLiteral("SELECT COUNT(*) FROM VORNE_MAT.FAMILIA"));
    st->step();
    return st->value(0).toLongLong();
}

// A settings file that is a pipe, and a server that takes the connection and never answers, each
// hung vorne-sql for ever; a statement that is not UTF-8 was stored with U+FFFD and exit status 0.
TEST(VorneSqlInput, RefusesWhatWouldHangItOrStoreDamagedText)
{
    ErpTestDatabase database;
    QTemporaryDir home;
    const QString fifo = home.filePath(QStringLiteral("vorne.conf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SilentServer silent;
    ASSERT_GT(silent.port(), 0);
    const QByteArray silentAddress = QStringLiteral("postgresql://vorne@127.0.0.1:%1/erp").arg(silent.port()).toUtf8();
    const QByteArray db = database.path().toUtf8();
    const qlonglong families = familyCount(database.path());
    const QByteArray latin1Insert = "INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (90, 'Su\xednos')";

    const struct {
        const char* what;
        QList<QByteArray> arguments;
        QByteArray input;
        bool configIsFifo;
        const char* expected;
    } cases[] = {
        {"configuração num pipe", {"--create", home.filePath(QStringLiteral("novo.db")).toUtf8()}, {}, true,
         "não é um arquivo comum"},
        {"pg_password lida de um pipe", {silentAddress, "SELECT 1 FROM DUAL"}, {}, true, "não é um arquivo comum"},
        {"servidor mudo", {silentAddress, "SELECT 1 FROM DUAL"}, {}, false, "Não foi possível conectar"},
        {"comando em Latin-1", {db, latin1Insert}, {}, false, "não está em UTF-8 válido (byte 69 do comando)"},
        {"Latin-1 pela entrada", {db}, "SELECT 1 FROM DUAL;\n" + latin1Insert + ";\n", false,
         "não está em UTF-8 válido (byte 69 do comando)"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = cleanEnvironment(home.path());
        if (c.configIsFifo)
            env.insert(QStringLiteral("VORNE_CONFIG"), fifo);
        else
            env.insert(QStringLiteral("VORNE_PG_PASSWORD"), QStringLiteral("qualquer"));
        const SqlRun run = runSql(c.arguments, env, c.input);
        EXPECT_TRUE(run.finished) << c.what;
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.said.contains(QString::fromUtf8(c.expected))) << c.what << "\n" << run.said.toStdString();
    }
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("novo.db"))));
    EXPECT_EQ(familyCount(database.path()), families);
}

// An empty file or another program's database was opened and turned into a WAL database; an address
// with a line break carried settings of its own into the session hand-over.
TEST(VorneSqlInput, OpensOnlyAnErpDatabaseAndLeavesAnyOtherFileAsItWas)
{
    ErpTestDatabase database;
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("vazio.db"));
    QFile(empty).open(QIODevice::WriteOnly);
    const QString other = dir.filePath(QStringLiteral("outro.db"));
    {
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outro"));
        sqlite.setDatabaseName(other);
        ASSERT_TRUE(sqlite.open());
        QSqlQuery(QStringLiteral("CREATE TABLE CLIENTE (NOME TEXT)"), sqlite);
        QSqlQuery(QStringLiteral("INSERT INTO CLIENTE VALUES ('Ana')"), sqlite);
        sqlite.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("outro"));
    const QString injected = dir.filePath(QStringLiteral("erp.db\r\nLANGUAGE=3\r\n"));
    ASSERT_TRUE(QFile::copy(database.path(), injected));

    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {empty, "não é um banco de dados do VORNE"},
        {other, "não é um banco de dados do VORNE"},
        {injected, "contém caracteres de controle"},
    };
    for (const auto& c : cases) {
        const QByteArray before = fileBytes(c.path);
        const SqlRun run = runSql({c.path.toUtf8(), "SELECT COUNT(*) FROM DUAL"}, cleanEnvironment(dir.path()));
        EXPECT_EQ(run.exitCode, 1) << c.expected;
        EXPECT_TRUE(run.said.contains(QString::fromUtf8(c.expected))) << run.said.toStdString();
        EXPECT_EQ(fileBytes(c.path), before) << c.path.toStdString();
        EXPECT_FALSE(QFile::exists(c.path + QStringLiteral("-wal"))) << c.path.toStdString();
    }
}

// The role password showed in the error of a wrapped SET ROLE, and stayed in the history of an
// interactive session.
TEST(VorneSqlInput, KeepsTheRolePasswordOutOfErrorsAndHistory)
{
    ErpTestDatabase database;
    QTemporaryDir home;
    const QByteArray db = database.path().toUtf8();
    const QProcessEnvironment env = cleanEnvironment(home.path());
    for (const QByteArray& statement : {QByteArray("(SET ROLE VORNE_USER IDENTIFIED BY Segredo77)"),
                                        QByteArray("BEGIN SET ROLE VORNE_USER IDENTIFIED BY Segredo77; END;"),
                                        QByteArray("SELECT 1 FROM DUAL WHERE (SET ROLE VORNE_USER IDENTIFIED BY \"Segredo77\")")}) {
        const SqlRun run = runSql({db, statement}, env);
        EXPECT_EQ(run.exitCode, 1) << statement.constData();
        EXPECT_FALSE(run.said.contains(QLatin1String("Segredo77"))) << run.said.toStdString();
    }

    // Typed at a terminal (script gives vorne-sql one), the statement over two lines.
    const QString command = QStringLiteral("'%1' '%2'").arg(QStringLiteral(VORNE_SQL_PATH), database.path());
    QProcessEnvironment terminal = env;
    terminal.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    const SqlRun run = runSql({"-qec", command.toUtf8(), "/dev/null"}, terminal,
                              "SET ROLE VORNE_USER\nIDENTIFIED BY Segredo77;\nSELECT 42 RESPOSTA FROM DUAL;\n\\q\n",
                              QStringLiteral("script"));
    EXPECT_TRUE(run.finished);
    EXPECT_TRUE(run.said.contains(QLatin1String("(1 linha(s))"))) << run.said.toStdString();
    const QString history = home.filePath(QStringLiteral(".vorne_sql_history"));
    EXPECT_TRUE(fileBytes(history).contains("RESPOSTA")) << fileBytes(history).constData();
    EXPECT_FALSE(fileBytes(history).contains("Segredo77")) << fileBytes(history).constData();
    EXPECT_EQ(QFile::permissions(history) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

} // namespace
} // namespace vorne::erpdb::test
