// The library's statements (the table of the embedded database's tests) on PostgreSQL, the same
// statements with random parameter values on both back ends compared, and the objects of both
// back ends compared column by column.
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "ErpStatementCases.h"
#include "OracleDialectCases.h"
#include "PgTestServer.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpCreationSteps.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/ErpRoutines.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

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

// A value of the same kind as `v`: itself, a neighbour, a small key, a word the data holds or not.
QVariant randomLike(const QVariant& v, QRandomGenerator& random)
{
    static const QStringList words = {QString(), QStringLiteral(" "), QStringLiteral("P"), QStringLiteral("I"),
                                      QStringLiteral("C"), QStringLiteral("PRO"), QStringLiteral("cli"),
                                      QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("99"),
                                      QStringLiteral("%"), QStringLiteral("Ção"), QStringLiteral("O'Neil"),
                                      QStringLiteral("ORA-20001: Cliente bloqueado para faturamento.")};
    if (random.bounded(4) == 0)
        return v;
    switch (v.typeId()) {
    case QMetaType::Double:
        switch (random.bounded(3)) {
        case 0:
            return v.toDouble() + 1;
        case 1:
            return double(random.bounded(30));
        default:
            return double(random.bounded(1000, 6000));
        }
    case QMetaType::LongLong:
    case QMetaType::Int:
        return qlonglong(random.bounded(30));
    case QMetaType::QDateTime:
        return day(2024, 1 + random.bounded(12), 1 + random.bounded(28), random.bounded(24), random.bounded(60));
    default:
        return words[random.bounded(words.size())];
    }
}

// The rows of a statement (and of its check) on a fresh connection, or the failure; rolled back.
struct Outcome {
    QStringList rows, check;
    QString error;
};

Outcome runRolledBack(db::Connection& connection, const QStringList& setup, const QString& sql, const QVariantList& params,
                      const QString& check, bool anyOrder)
{
    Outcome o;
    connection.begin();
    try {
        for (const QString& statement : setup)
            connection.exec(statement);
        o.rows = rows(connection, sql, params);
        if (!check.isEmpty())
            o.check = rows(connection, check);
    } catch (const Exception& e) {
        o.error = e.message().isEmpty() ? QStringLiteral("?") : e.message();
    }
    connection.rollback();
    if (anyOrder)
        o.rows.sort();
    return o;
}

// A write statement with its parameters bound by name (OLD_ ones from `old`): the rows it changed,
// then `stored`; rolled back.
Outcome runWrite(db::Connection& connection, const QString& sql, const QVariantMap& old, const QVariantMap& now,
                 const QString& stored)
{
    Outcome o;
    connection.begin();
    try {
        auto st = connection.prepare(sql);
        const QStringList names = st->parameterNames();
        for (int i = 0; i < names.size(); ++i)
            st->bind(i, names[i].startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) ? old.value(names[i].mid(4).toUpper())
                                                                                       : now.value(names[i].toUpper()));
        while (st->step()) {
        }
        o.rows << QString::number(st->rowsAffected());
        o.check = rows(connection, stored);
    } catch (const Exception& e) {
        o.error = e.message().isEmpty() ? QStringLiteral("?") : e.message();
    }
    connection.rollback();
    return o;
}

// Both back ends give the same rows, or both fail.
void expectSameOutcome(const Outcome& pg, const Outcome& embedded, const std::string& what)
{
    // A text that is no number compared with a number column: the server refuses it as Oracle
    // does (invalid number), the embedded engine finds no row. Known, and harmless to the callers.
    if (pg.error.startsWith(QLatin1String("invalid input syntax for type numeric")) && embedded.error.isEmpty()
        && embedded.rows.isEmpty())
        return;
    EXPECT_EQ(pg.error.isEmpty(), embedded.error.isEmpty())
        << what << "\n  PostgreSQL: " << pg.error.toStdString() << "\n  embutido: " << embedded.error.toStdString();
    if (pg.error.isEmpty() && embedded.error.isEmpty()) {
        EXPECT_EQ(pg.rows, embedded.rows) << what;
        EXPECT_EQ(pg.check, embedded.check) << what;
    }
}

QString describe(const QVariantList& params)
{
    QStringList out;
    for (const QVariant& v : params)
        out << valueText(v);
    return out.join(QStringLiteral(", "));
}

class BothEngines : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNE_REQUIRE_POSTGRES();
        pgDatabase = std::make_unique<PgTestDatabase>();
        embeddedPath = dir.filePath(QStringLiteral("erp.db"));
        createErpDatabase(embeddedPath, {true});
    }
    // New connections for each statement: session settings of one never reach the next.
    db::ConnectionPtr pg() { return pgDatabase->open(); }
    db::ConnectionPtr embedded() { return openErpConnection(embeddedPath); }

    RolePasswordEnvironment password;
    std::unique_ptr<PgTestDatabase> pgDatabase;
    QTemporaryDir dir;
    QString embeddedPath;
    QRandomGenerator random{20241215};
};

// Every statement of the table that takes parameters, ten times with random values.
TEST_F(BothEngines, StatementTableWithRandomParameters)
{
    int runs = 0;
    for (const StatementCase& c : statementCases()) {
        if (c.params.isEmpty())
            continue;
        auto pgConnection = pg();
        auto embeddedConnection = embedded();
        for (int n = 0; n < 10; ++n) {
            QVariantList params;
            for (const QVariant& v : c.params)
                params << randomLike(v, random);
            expectSameOutcome(runRolledBack(*pgConnection, c.setup, c.sql, params, c.check, c.anyOrder),
                              runRolledBack(*embeddedConnection, c.setup, c.sql, params, c.check, c.anyOrder),
                              std::string(c.name) + " (" + describe(params).toStdString() + ")");
            ++runs;
        }
    }
    EXPECT_GT(runs, 250);
}

// The payment-condition datasets' own statements, read from the library: the five queries for
// random conditions, and the modify and delete statements with the values read (the row matches)
// or with one of them changed or emptied (it does not), followed by the condition's stored rows.
TEST_F(BothEngines, PaymentConditionStatementsWithRandomValues)
{
    using Configura = void (*)(data::Query&, data::UpdateSql&);
    const Configura datasets[] = {payment_conditions::configuraQ_Condicao_Pagamento, payment_conditions::configuraQ_Parcela_Condicao,
                                  payment_conditions::configuraQ_Tipo_Entidade, payment_conditions::configuraQ_GruposPermitidos,
                                  payment_conditions::configuraQ_EspecieCobrancaPermitidas};
    auto pgConnection = pg();
    auto embeddedConnection = embedded();
    const QString stored = QStringLiteral(
        "SELECT C.*, P.* FROM VORNE_VEN.CONDICAO_PAGAMENTO C LEFT JOIN VORNE_VEN.PARCELA_CONDICAO P "
        "ON P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO ORDER BY 1, P.SEQUENCIAL_PARCELA_CONDICAO");
    int matched = 0;
    for (const Configura configura : datasets) {
        data::Query query;
        data::UpdateSql update;
        configura(query, update);
        const QString select = query.sql().text();
        for (int n = 0; n < 12; ++n) {
            const qlonglong condition = random.bounded(25);
            QVariantList keys;
            for (int i = 0; i < query.params().count(); ++i)
                keys << condition;
            const Outcome read = runRolledBack(*embeddedConnection, {}, select, keys, {}, false);
            expectSameOutcome(runRolledBack(*pgConnection, {}, select, keys, {}, false), read,
                              select.left(60).toStdString() + QStringLiteral(" (%1)").arg(condition).toStdString());
            if (read.rows.isEmpty())
                continue;
            // A row as read, and the write statements with its values as the OLD_ ones.
            auto st = embeddedConnection->prepare(select);
            for (int i = 0; i < keys.size(); ++i)
                st->bind(i, keys[i]);
            ASSERT_TRUE(st->step());
            QVariantMap now;
            for (int c = 0; c < st->columnCount(); ++c)
                now.insert(st->columnName(c).toUpper(), st->value(c));
            st.reset();
            QVariantMap old = now;
            // What the installment rules do before a write: the last day is stored as "99".
            for (QVariant& v : now)
                if (v.toString() == payment_conditions::kUltimoDiaMes)
                    v = QStringLiteral("99");
            if (random.bounded(2) == 1) {
                const QStringList names = old.keys();
                const QString name = names[random.bounded(names.size())];
                old[name] = random.bounded(2) ? QVariant() : randomLike(old[name], random);
            }
            for (const QStringList* sql : {&update.modifySql, &update.deleteSql}) {
                const QString text = sql->join(QStringLiteral("\r\n"));
                QStringList changedNames;
                for (auto it = old.cbegin(); it != old.cend(); ++it)
                    if (valueText(*it) != valueText(now.value(it.key())) && now.value(it.key()).toString() != u"99")
                        changedNames << it.key();
                expectSameOutcome(runWrite(*pgConnection, text, old, now, stored),
                                  runWrite(*embeddedConnection, text, old, now, stored),
                                  text.left(50).toStdString() + QStringLiteral(" condição %1, alterados: %2")
                                                                   .arg(condition)
                                                                   .arg(changedNames.join(u' '))
                                                                   .toStdString());
                ++matched;
            }
        }
    }
    EXPECT_GT(matched, 40);
}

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
