// The PostgreSQL driver on a real server: blocks all or nothing, statements that fail inside a
// transaction, fault injection, field classes, values both ways, session state and addresses.
#include "ErpTestDatabase.h"
#include "PgTestServer.h"
#include "data/Field.h"
#include "drivers/qtsql/PgConnectionInfo.h"

namespace vorne::erpdb::test {
namespace {

const QString kFamilies = QStringLiteral("SELECT CODIGO_FAMILIA FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA > 5 ORDER BY 1");

QString insertFamily(int code)
{
    return QStringLiteral("INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (%1, 'F%1')").arg(code);
}

class PgDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNE_REQUIRE_POSTGRES();
        database = std::make_unique<PgTestDatabase>();
        db = database->open();
    }
    void TearDown() override
    {
        db.reset();
        database.reset();
    }
    QString errorOf(const QString& sql)
    {
        try {
            db->exec(sql);
        } catch (const Exception& e) {
            return e.message();
        }
        return {};
    }

    std::unique_ptr<PgTestDatabase> database;
    db::ConnectionPtr db;
};

// libpq reads a statement, and a text value, up to a NUL: the rest would be lost without a word.
TEST_F(PgDriver, TextCutByANulIsRefused)
{
    const QString nul(QChar(0));
    EXPECT_TRUE(errorOf(QStringLiteral("DELETE VORNE_MAT.FAMILIA") + nul + QStringLiteral(" WHERE CODIGO_FAMILIA = -1")).startsWith(QLatin1String("ORA-00911")));
    EXPECT_TRUE(errorOf(QStringLiteral("UPDATE VORNE_MAT.FAMILIA SET NOME = 'a") + nul + QStringLiteral("' WHERE CODIGO_FAMILIA = -1")).contains(QLatin1String("U+0000")));
    auto insert = db->prepare(QStringLiteral("INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (6, :n)"));
    insert->bind(0, QStringLiteral("antes") + nul + QStringLiteral("depois"));
    EXPECT_THROW(insert->step(), db::DatabaseError);
    EXPECT_EQ(rows(*db, kFamilies), QStringList());
}

TEST_F(PgDriver, BlockIsAllOrNothingInAndOutOfTransactions)
{
    const QString failing = QStringLiteral("BEGIN %1; %2; INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA) VALUES (8); END;")
                                .arg(insertFamily(6), insertFamily(7));
    EXPECT_TRUE(errorOf(failing).contains(QLatin1String("null value in column")));
    EXPECT_EQ(rows(*db, kFamilies), QStringList());

    // Inside a transaction only the block is undone; the transaction goes on.
    db->begin();
    db->exec(insertFamily(9));
    EXPECT_FALSE(errorOf(failing).isEmpty());
    EXPECT_TRUE(db->inTransaction());
    db->exec(insertFamily(10));
    db->commit();
    EXPECT_EQ(rows(*db, kFamilies), QStringList({QStringLiteral("9"), QStringLiteral("10")}));
}

TEST_F(PgDriver, FailedStatementInsideATransactionUndoesOnlyItself)
{
    db->begin();
    db->exec(insertFamily(6));
    EXPECT_TRUE(errorOf(insertFamily(6)).contains(QLatin1String("duplicate key")));
    EXPECT_FALSE(errorOf(QStringLiteral("SELECT NADA FROM DUAL")).isEmpty()); // fails at prepare
    // The error can still be worded on the same connection before the rollback, as on Oracle.
    EXPECT_EQ(rows(*db, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"), {QStringLiteral("ORA-20001: Bloqueado.")}),
              QStringList{QStringLiteral("Bloqueado.")});
    db->exec(insertFamily(7));
    db->commit();
    EXPECT_EQ(rows(*db, kFamilies), QStringList({QStringLiteral("6"), QStringLiteral("7")}));
}

// A row another session keeps locked (a clerk's refusal still on screen inside the save) is waited
// for a few seconds, as on the embedded database, then refused in words instead of hanging.
TEST_F(PgDriver, LockedRowIsWaitedForThenWorded)
{
    const QString lock = QStringLiteral("SELECT NOME FROM VORNE_MAT.FAMILIA WHERE CODIGO_FAMILIA = 1 FOR UPDATE");
    auto other = database->open();
    other->begin();
    other->exec(lock);
    db->begin();
    const QString erro = errorOf(lock);
    db->rollback();
    other->rollback();
    EXPECT_TRUE(erro.contains(QLatin1String("lock timeout"))) << erro.toStdString();
    EXPECT_EQ(rows(*db, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"), {erro}),
              QStringList{QStringLiteral("O registro está em uso por outro usuário. Tente novamente em instantes.")});
    EXPECT_EQ(rows(*db, lock), QStringList{QStringLiteral("Bovinos")});
}

TEST_F(PgDriver, InjectedFaultLeavesNoPartialRows)
{
    const QString block = QStringLiteral("BEGIN %1; %2; %3; END;").arg(insertFamily(6), insertFamily(7), insertFamily(8));
    db->failStatement(2);
    EXPECT_EQ(errorOf(block), QStringLiteral("injected failure (failStatement)"));
    EXPECT_EQ(rows(*db, kFamilies), QStringList());

    // A save as the dataset engine runs it: transaction, statements, rollback on the failure.
    db->begin();
    db->exec(insertFamily(6));
    db->failStatement(1);
    EXPECT_FALSE(errorOf(insertFamily(7)).isEmpty());
    db->rollback();
    EXPECT_EQ(rows(*db, kFamilies), QStringList());
    db->exec(block); // disarmed after firing
    EXPECT_EQ(rows(*db, kFamilies).size(), 3);
}

TEST_F(PgDriver, DeclaredTypesGiveTheFieldClassesThroughWrappersAndJoins)
{
    auto st = db->prepare(QStringLiteral(
        "SELECT * FROM (SELECT P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.PERCENTUAL, P.DATA, C.DESCRICAO, C.DESTINO, E.LOGOTIPO,"
        " NVL(P.DATA, SYSDATE) QUANDO, P.PERCENTUAL * 2 DOBRO, C.CODIGO_CONDICAO_PAGAMENTO || 'x' TEXTO"
        " FROM VORNE_VEN.PARCELA_CONDICAO P JOIN VORNE_VEN.CONDICAO_PAGAMENTO C"
        " ON C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO, VORNE_FIS.EMPRESA E"
        " WHERE E.CODIGO_EMPRESA = 1 AND P.DATA IS NOT NULL) X"));
    ASSERT_TRUE(st->step());
    const struct {
        const char* declared;
        data::FieldType type;
    } expected[] = {
        {"NUMBER(10)", data::FieldType::LargeInt}, {"NUMBER(7,4)", data::FieldType::Float},
        {"DATE", data::FieldType::DateTime},       {"VARCHAR2(60)", data::FieldType::String},
        {"CHAR(1)", data::FieldType::String},      {"BLOB", data::FieldType::Blob},
        {"", data::FieldType::DateTime},           {"", data::FieldType::Float},
        {"", data::FieldType::String},
    };
    ASSERT_EQ(st->columnCount(), 9);
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(st->columnDeclType(c), QString::fromLatin1(expected[c].declared)) << c;
        EXPECT_EQ(data::fieldTypeOf(st->columnDeclType(c), st->value(c)), expected[c].type) << c;
    }
    EXPECT_EQ(st->columnName(0), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
}

TEST_F(PgDriver, ValuesTravelAsOracleHasThem)
{
    const QString number = QStringLiteral("SELECT TO_NUMBER(:v) V FROM DUAL");
    const QString date = QStringLiteral("SELECT TO_DATE(:v, 'DD/MM/YYYY') V FROM DUAL");
    const struct {
        QVariant bound;
        QString sql;
        const char* back;
        int type;
    } cases[] = {
        {QString(), QStringLiteral("SELECT NVL(:v, 'nulo') V FROM DUAL"), "nulo", QMetaType::QString}, // '' is NULL
        {QStringLiteral("Ação 'citada'"), QStringLiteral("SELECT UPPER(:v) V FROM DUAL"), "AÇÃO 'CITADA'", QMetaType::QString},
        {12.5, number, "12.5", QMetaType::Double},
        {7.0, number, "7", QMetaType::LongLong}, // whole numbers come back whole
        {qlonglong(123456789012LL), number, "123456789012", QMetaType::LongLong},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)), date, "2024-02-29 23:59:58", QMetaType::QDateTime}, // no zone shift
        {QDate(2024, 3, 1), date, "2024-03-01 00:00:00", QMetaType::QDateTime},
    };
    for (const auto& c : cases) {
        const QStringList result = rows(*db, c.sql, {c.bound});
        EXPECT_EQ(result, QStringList{QString::fromUtf8(c.back)}) << c.back;
        auto st = db->prepare(c.sql);
        st->bind(0, c.bound);
        ASSERT_TRUE(st->step());
        EXPECT_EQ(st->value(0).typeId(), c.type) << c.back;
    }
    // Bytes round trip through a BLOB column.
    auto update = db->prepare(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = 3"));
    update->bind(0, QByteArray("\x00\x01\xff", 3));
    update->step();
    EXPECT_EQ(update->rowsAffected(), 1);
    auto logo = db->prepare(QStringLiteral("SELECT LOGOTIPO FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"));
    ASSERT_TRUE(logo->step());
    EXPECT_EQ(logo->value(0).toByteArray(), QByteArray("\x00\x01\xff", 3));
}

TEST_F(PgDriver, RoutineSessionStateSurvivesRollbackAsPackageState)
{
    db->begin();
    db->exec(QStringLiteral("BEGIN VORNE.PKG_VORNE.SET_EMPRESA(5); END;"));
    db->exec(QStringLiteral("BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, SYSDATE, 7, 'NF', '7', 'Conta ausente'); END;"));
    db->exec(insertFamily(6));
    db->rollback();
    EXPECT_EQ(rows(*db, QStringLiteral("select VORNE.PKG_VORNE.Get_Empresa EMPRESA from dual")), QStringList{QStringLiteral("5")});
    EXPECT_TRUE(errorOf(QStringLiteral("BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA; END;")).contains(QLatin1String("CTB_ONLINE")));
    db->exec(QStringLiteral("BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    EXPECT_EQ(rows(*db, QStringLiteral("select DOCUMENTO, DESCRICAO_ERRO from vorne_fis.inconsistencia_contabilizacao")),
              QStringList{QStringLiteral("7|Conta ausente")});
    EXPECT_EQ(rows(*db, kFamilies), QStringList());
}

TEST(PgAddress, ParsedOrRefused)
{
    const auto info = db::qtsql::PgConnectionInfo::fromUrl(QStringLiteral("postgresql://ana@erp.local:6543/vorne?sslmode=require"));
    EXPECT_EQ(info.user, QStringLiteral("ana"));
    EXPECT_EQ(info.host, QStringLiteral("erp.local"));
    EXPECT_EQ(info.port, 6543);
    EXPECT_EQ(info.databaseName, QStringLiteral("vorne"));
    EXPECT_EQ(info.options, QStringList{QStringLiteral("sslmode=require")});
    EXPECT_EQ(info.displayText(), QStringLiteral("postgresql://ana@erp.local:6543/vorne"));

    const struct {
        const char* url;
        const char* message;
    } refused[] = {
        {"postgresql://ana:segredo@erp.local/vorne", "pg_password"},   // never a password in the address
        {"postgresql://erp.local", "nome do banco"},
        {"postgresql://erp.local/vorne?host=/tmp", "opção não aceita: host"},
        {"postgresql://erp.local/vorne?sslmode=require%20host%3Doutro", "opção não aceita: sslmode"},
        {"mysql://erp.local/vorne", "postgresql://"},
    };
    for (const auto& r : refused) {
        try {
            db::qtsql::PgConnectionInfo::fromUrl(QString::fromUtf8(r.url));
            ADD_FAILURE() << "accepted " << r.url;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(r.message))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QLatin1String("segredo")));
        }
    }
}

} // namespace
} // namespace vorne::erpdb::test
