// The library's statements (the table of the embedded database's tests) on PostgreSQL, and the
// objects of both back ends compared column by column.
#include "ErpStatementCases.h"
#include "OracleDialectCases.h"
#include "ErpCreationSteps.h"
#include "ErpRoutines.h"
#include "PgTestServer.h"
#include "drivers/sqlite/SqliteConnection.h"

namespace vorne::erpdb::test {
namespace {

class PgStatements : public ::testing::TestWithParam<StatementCase> {};

TEST_P(PgStatements, RunAsWritten)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto connection = database.open();
    expectStatementCase(*connection, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parts, PgStatements, ::testing::ValuesIn(statementCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

// What people write (filters, vorne-sql, title-click sorts) gives what Oracle gives.
class PgOracleDialect : public ::testing::TestWithParam<StatementCase> {};

TEST_P(PgOracleDialect, GivesOracleResults)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto connection = database.open();
    expectStatementCase(*connection, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, PgOracleDialect, ::testing::ValuesIn(oracleDialectCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

TEST(PgStatementsSpecial, ServerClockFollowsTheConfiguredOffset)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto connection = database.open(3 * 3600);
    auto st = connection->prepare(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->columnName(0), QStringLiteral("Data"));
    EXPECT_EQ(st->value(0).typeId(), QMetaType::QDateTime);
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(st->value(0).toDateTime()), 3 * 3600, 5);
}

TEST(PgStatementsSpecial, CompanyLogoOfTheSessionCompany)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto connection = database.open();
    connection->exec(QStringLiteral("BEGIN VORNE.PKG_VORNE.SET_EMPRESA(2); END;"));
    auto st = connection->prepare(QStringLiteral("SELECT LOGOTIPO FROM VORNE_FIS.EMPRESA\r\n WHERE CODIGO_EMPRESA = VORNE.PKG_VORNE.GET_EMPRESA"));
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->columnDeclType(0), QStringLiteral("BLOB"));
    EXPECT_TRUE(st->value(0).toByteArray().startsWith("BM"));
    EXPECT_FALSE(st->step());
}

// Every table and view of the embedded database exists on PostgreSQL with the same columns, in
// the same order, with the same declared types (so the same field classes), and the same rows
// (the demo is copied, the base rows are written for each engine).
TEST(PgStatementsSpecial, SameObjectsColumnsTypesAndRowsAsTheEmbeddedDatabase)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto pg = database.open();
    auto embedded = db::sqlite::SqliteConnection::open(QStringLiteral(":memory:"), erpRoutines(), true);
    fillEmbeddedDatabase(*embedded, true);
    QStringList objects;
    auto list = embedded->prepare(QStringLiteral(
        "SELECT NAME FROM SQLITE_MASTER WHERE TYPE IN ('table', 'view') AND NAME LIKE 'VORNE%' ORDER BY NAME"));
    while (list->step())
        objects << list->value(0).toString();
    ASSERT_GT(objects.size(), 25);
    auto describe = [](db::Connection& connection, const QString& object) {
        auto st = connection.prepare(QStringLiteral("SELECT * FROM %1").arg(object));
        QStringList columns;
        st->step();
        for (int c = 0; c < st->columnCount(); ++c)
            columns << st->columnName(c) + u' ' + st->columnDeclType(c);
        return columns.join(QLatin1String(", "));
    };
    for (const QString& object : std::as_const(objects)) {
        const QString all = QStringLiteral("SELECT * FROM %1").arg(object);
        QStringList pgRows = rows(*pg, all), embeddedRows = rows(*embedded, all);
        pgRows.sort();
        embeddedRows.sort();
        // The message patterns follow each engine's wording.
        if (object != QLatin1String("VORNE.MENSAGEM_ERRO")) {
            EXPECT_EQ(pgRows, embeddedRows) << object.toStdString();
        }
        // Expressions of views have no declared type on the embedded engine.
        if (!object.contains(QLatin1String(".V_"))) {
            EXPECT_EQ(describe(*pg, object), describe(*embedded, object)) << object.toStdString();
        }
    }
}

} // namespace
} // namespace vorne::erpdb::test
