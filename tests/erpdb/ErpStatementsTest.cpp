// Every statement the library and the host screens send, exactly as they write it, on a fresh
// embedded demo database: rows expected, or the error expected (the table: ErpStatementCases.h).
#include "ErpStatementCases.h"
#include "OracleDialectCases.h"

namespace vorne::erpdb::test {
namespace {

// Holds no state of its own: the case arrives as the test parameter, and each case gets its own
// database, so a statement that changes rows cannot alter what another case finds.
class ErpStatements : public ::testing::TestWithParam<StatementCase> {};

TEST_P(ErpStatements, RunsAsWritten)
{
    // Declared before the connection, so it is destroyed after it; keep this order in the other
    // tests too.
    ErpTestDatabase database;
    auto connection = database.open();
    expectStatementCase(*connection, GetParam());
}

// The case name becomes part of the test name, so names must be unique within the list and use
// characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Parts, ErpStatements, ::testing::ValuesIn(statementCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

// What people write (filters, vorne-sql, title-click sorts) gives what Oracle gives.
class ErpOracleDialect : public ::testing::TestWithParam<StatementCase> {};

TEST_P(ErpOracleDialect, GivesOracleResults)
{
    ErpTestDatabase database;
    auto connection = database.open();
    expectStatementCase(*connection, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ErpOracleDialect, ::testing::ValuesIn(oracleDialectCases()),
                         [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

TEST(ErpStatementsSpecial, ServerClockFollowsTheConfiguredOffset)
{
    ErpTestDatabase database;
    auto connection = database.open(QStringLiteral("VORNE"), 3 * 3600);
    auto st = connection->prepare(datamodule::kSQLDataHoraServidor.toString());
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->columnName(0), QStringLiteral("Data"));
    const QDateTime server = st->value(0).toDateTime();
    // secsTo is positive when the server is ahead: an offset of 3 hours must give 10800 seconds,
    // with 5 seconds allowed for the time between the two clock readings.
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(server), 3 * 3600, 5);
}

TEST(ErpStatementsSpecial, CompanyLogoOfTheSessionCompany)
{
    ErpTestDatabase database;
    auto connection = database.open();
    auto empresa = connection->prepare(datamodule::kSQLSetEmpresa.toString());
    // The company is chosen on this connection, and the logo query below takes no parameter for
    // it, so both statements must share the connection and run in this order.
    empresa->bind(0, 2.0);
    while (empresa->step()) {
    }
    auto st = connection->prepare(datamodule::kSQLLogotipoEmpresa.toString());
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->columnDeclType(0), QStringLiteral("BLOB"));
    const QByteArray bytes = st->value(0).toByteArray();
    // A Windows bitmap begins with the bytes BM.
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_FALSE(st->step());
}

TEST(ErpStatementsSpecial, DeclaredTypesReachTheScreensThroughWrappers)
{
    ErpTestDatabase database;
    auto connection = database.open();
    auto st = connection->prepare(lookup::comandoTesteFiltro(sqlCondicoes(), {}, {}));
    st->step();
    QStringList types;
    for (int c = 0; c < st->columnCount(); ++c)
        types << st->columnName(c) + u'=' + st->columnDeclType(c);
    // Comparing the whole list fixes the order and number of the columns as well as their types.
    // SITUACAO ends in a bare equals sign because its declared type is expected to be empty.
    EXPECT_EQ(types, lines({"SEQUENCIAL_CONDICAO_PAGAMENTO=NUMBER(10)", "CODIGO_CONDICAO_PAGAMENTO=VARCHAR2(10)",
                            "DESCRICAO=VARCHAR2(60)", "DESTINO=CHAR(1)", "ID_ESPECIE_COBRANCA=NUMBER(10)",
                            "DESCRICAO_ESPECIE_COBRANCA=VARCHAR2(60)", "VENCIMENTO_PROGRAMADO=NUMBER(1)",
                            "LIMITE_DIAS=NUMBER(5)", "TIPO_PAGAMENTO=CHAR(1)", "TIPO_CONDICAO=NUMBER(1)", "SITUACAO="}));

    auto bills = connection->prepare(QStringLiteral("SELECT DATA_EMISSAO, PESO_FATURA, OBSERVACAO FROM VORNE_FIS.V_CONHECIMENTO_FRETE"));
    bills->step();
    EXPECT_EQ(bills->columnDeclType(0), QStringLiteral("DATE"));
    EXPECT_EQ(bills->columnDeclType(1), QStringLiteral("NUMBER(12,3)"));
    EXPECT_EQ(bills->value(0).typeId(), QMetaType::QDateTime);
}

} // namespace
} // namespace vorne::erpdb::test
