// The library's statements and the Oracle dialect's cases over Qt's ODBC driver, on the test
// server through the PostgreSQL ODBC driver (Debian odbc-postgresql), with a data source the test
// writes into a temporary ODBC configuration (ODBCSYSINI, ODBCINI). Only Oracle itself, behind the
// same connection, remains untried here.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUrl>

#include "ErpStatementCases.h"
#include "OracleDialectCases.h"
#include "PgTestServer.h"
#include "data/Database.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "drivers/DatabaseError.h"
#include "drivers/qtsql/OdbcConnectionInfo.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

namespace vorne::erpdb::test {
namespace {

const QString kDataSource = QStringLiteral("vorne_teste");

QString psqlOdbcDriver()
{
    for (const QString& dir : {QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc"), QStringLiteral("/usr/lib/aarch64-linux-gnu/odbc"),
                               QStringLiteral("/usr/lib/odbc")}) {
        if (QFile::exists(dir + QStringLiteral("/psqlodbcw.so")))
            return dir + QStringLiteral("/psqlodbcw.so");
    }
    return {};
}

QString odbcSkipReason()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
        return QStringLiteral("Qt's ODBC driver is not installed (libqt6sql6-odbc)");
    if (psqlOdbcDriver().isEmpty())
        return QStringLiteral("the PostgreSQL ODBC driver is not installed (odbc-postgresql)");
    return {};
}

// unixODBC keeps what it read of odbc.ini for a while inside a process, whatever ODBCINI says
// later: the run has one ODBC configuration (ODBCSYSINI, ODBCINI), written on first use, whose
// data source kDataSource always names the database kDatabase, made afresh for each test.
const QString kDatabase = QStringLiteral("erp_odbc");

void writeConfiguration(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
}

void setUpDataSource()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (written)
        return;
    written = true;
    const QUrl address(PgTestServer::instance()->url(kDatabase));
    writeConfiguration(dir, QStringLiteral("odbcinst.ini"), QStringLiteral("[PostgreSQL Unicode]\nDriver = %1\n").arg(psqlOdbcDriver()));
    writeConfiguration(dir, QStringLiteral("odbc.ini"),
                       QStringLiteral("[%1]\nDriver = PostgreSQL Unicode\nServername = %2\nPort = %3\nDatabase = %4\nUsername = %5\n")
                           .arg(kDataSource, address.host())
                           .arg(address.port())
                           .arg(kDatabase, address.userName()));
    qputenv("ODBCSYSINI", QFile::encodeName(dir.path()));
    qputenv("ODBCINI", QFile::encodeName(dir.filePath(QStringLiteral("odbc.ini"))));
}

// A fresh ERP database with demo data behind the data source kDataSource, for one test.
class OdbcDatabase {
public:
    OdbcDatabase() : m_database(true, kDatabase) { setUpDataSource(); }

private:
    PgTestDatabase m_database;
};

#define VORNE_REQUIRE_ODBC()                                                                       \
    VORNE_REQUIRE_POSTGRES();                                                                      \
    if (!odbcSkipReason().isEmpty())                                                               \
    GTEST_SKIP() << odbcSkipReason().toStdString()

class OdbcStatements : public ::testing::TestWithParam<StatementCase> {};

TEST_P(OdbcStatements, RunAsWritten)
{
    VORNE_REQUIRE_ODBC();
    OdbcDatabase database;
    auto connection = openErpConnection(QStringLiteral("odbc://") + kDataSource);
    EXPECT_EQ(connection->driverName(), QStringLiteral("postgresql"));
    expectStatementCase(*connection, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parts, OdbcStatements, ::testing::ValuesIn(statementCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(OracleDialect, OdbcStatements, ::testing::ValuesIn(oracleDialectCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

TEST(OdbcSpecial, TransactionsAndDeclaredTypes)
{
    VORNE_REQUIRE_ODBC();
    OdbcDatabase database;
    auto connection = openErpConnection(QStringLiteral("odbc://") + kDataSource);
    const QString count = QStringLiteral("SELECT COUNT(*) N FROM VORNE_MAT.FAMILIA");
    connection->begin();
    connection->exec(QStringLiteral("INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (6, 'y')"));
    EXPECT_EQ(errorOf(*connection, QStringLiteral("INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'x')")).isEmpty(), false);
    EXPECT_EQ(rows(*connection, count), QStringList{QStringLiteral("6")}); // the failed insert undid only itself
    connection->rollback();
    EXPECT_EQ(rows(*connection, count), QStringList{QStringLiteral("5")});

    auto bills = connection->prepare(QStringLiteral("SELECT DATA_EMISSAO, PESO_FATURA FROM VORNE_FIS.V_CONHECIMENTO_FRETE"));
    ASSERT_TRUE(bills->step());
    EXPECT_EQ(bills->value(0).typeId(), QMetaType::QDateTime);
}

// A condition's header saved through the list's update statement, whose row check compares the
// charge kind read: each marker of a repeated parameter is a parameter of its own over ODBC.
TEST(OdbcSpecial, ConditionHeaderSavedAndSavedAgain)
{
    VORNE_REQUIRE_ODBC();
    OdbcDatabase database;
    auto connection = openErpConnection(QStringLiteral("odbc://") + kDataSource);
    data::Database db;
    db.setDatabaseName(QStringLiteral("Data_Base"));
    db.setHandle(connection.get());
    data::Query lista;
    data::UpdateSql update;
    payment_conditions::configuraQ_Condicao_Pagamento(lista, update);
    for (const char* descricao : {"Alterada uma vez", "Alterada de novo"}) {
        lista.open();
        ASSERT_EQ(lista.recordCount(), 22);
        lista.edit();
        lista.fieldByName(QStringLiteral("DESCRICAO"))->setAsString(QString::fromUtf8(descricao));
        lista.post();
        ASSERT_NO_THROW(db.applyUpdates({&lista})) << descricao;
        lista.close();
        lista.open();
        EXPECT_EQ(lista.fieldByName(QStringLiteral("DESCRICAO"))->asString(), QString::fromUtf8(descricao));
        lista.close();
    }
}

// An error carries the server's code as over QPSQL: the SQLSTATE psqlODBC passes on, or the
// ORA-nnnnn of the dialect's routines (Qt's ODBC driver alone gives its native code, 1 for all);
// a row another session keeps locked is "busy", to be tried again. The message is the server's
// first line as over QPSQL (psqlODBC ends it with ';'), which the message table's patterns match.
TEST(OdbcSpecial, ErrorsCarryTheServersCode)
{
    VORNE_REQUIRE_ODBC();
    OdbcDatabase database;
    auto connection = openErpConnection(QStringLiteral("odbc://") + kDataSource);
    auto other = openErpConnection(QStringLiteral("odbc://") + kDataSource);
    other->begin();
    rows(*other, QStringLiteral("SELECT NOME FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA = 2 FOR UPDATE"));
    const struct {
        const char* sql;
        int code;
        bool busy;
        const char* message;
    } cases[] = {
        {"INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'x')", 23505, false,
         "duplicate key value violates unique constraint \"familia_pkey\""},
        {"INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA) VALUES (7)", 23502, false,
         "null value in column \"nome\" of relation \"familia\" violates not-null constraint"},
        {"SELECT TO_NUMBER('x') FROM DUAL", 1722, false, "ORA-01722: invalid number"},
        {"SELECT NOME FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA = 2 FOR UPDATE NOWAIT", -1, true,
         "could not obtain lock on row in relation \"familia\""},
    };
    for (const auto& c : cases) {
        try {
            rows(*connection, QString::fromUtf8(c.sql));
            ADD_FAILURE() << c.sql << " ran";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.code(), c.code) << c.sql << ": " << e.message().toStdString();
            EXPECT_EQ(e.busy(), c.busy) << c.sql << ": " << e.message().toStdString();
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.sql;
        }
    }
    other->rollback();
}

TEST(OdbcSpecial, AddressHoldsNoCredentials)
{
    EXPECT_THROW(db::qtsql::OdbcConnectionInfo::fromUrl(QStringLiteral("odbc://scott@ERP")), Exception);
    EXPECT_THROW(db::qtsql::OdbcConnectionInfo::fromUrl(QStringLiteral("odbc://ERP;PWD=tiger")), Exception);
    EXPECT_EQ(db::qtsql::OdbcConnectionInfo::fromUrl(QStringLiteral("odbc://ERP%20Matriz")).dataSource, QStringLiteral("ERP Matriz"));
}

TEST(OdbcSpecial, VorneSqlRunsAStatementOnTheDataSource)
{
    VORNE_REQUIRE_ODBC();
    OdbcDatabase database;
    QProcess sql;
    sql.start(QStringLiteral(VORNE_SQL_EXECUTABLE), {QStringLiteral("odbc://") + kDataSource, QStringLiteral("SELECT SYSDATE FROM DUAL")});
    ASSERT_TRUE(sql.waitForFinished(30000));
    const QString out = QString::fromUtf8(sql.readAllStandardOutput());
    EXPECT_EQ(sql.exitCode(), 0) << sql.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("(1 linha(s))"))) << out.toStdString();
}

} // namespace
} // namespace vorne::erpdb::test
