// The ERP's routines and database creation on PostgreSQL.
#include "ErpTestDatabase.h"
#include "PgTestServer.h"

namespace vorne::erpdb::test {
namespace {

// One-argument form of mensagem_erro: the raw server message is the bind, and dual gives a single
// row, so each comparison expects a list of one text.
const QString kWording = QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual");

// Provokes each error for real and passes the server's own message to mensagem_erro, so a change
// in either the message or the pattern shows up here. The duplicate code '001', for example, must
// come back as "Registro duplicado" with the name of the constraint in brackets.
TEST(PgRoutines, ServerErrorsGetTheirWording)
{
    VORNE_REQUIRE_POSTGRES();
    // A private copy, dropped when it goes out of scope, so the rows written here reach no other
    // test. It is declared before the connection so that the connection is destroyed first.
    PgTestDatabase database;
    auto connection = database.open();
    const struct {
        const char* statement;
        const char* wording;
    } cases[] = {
        {"INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO) VALUES (99, '001')",
         "Registro duplicado: já existe um registro com o mesmo valor (condicao_pagamento_codigo_condicao_pagamento_key)."},
        {"DELETE VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7",
         "Operação não permitida: o registro está relacionado a outros registros."},
        {"INSERT INTO VORNE_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (99, 1, 'X')",
         "Operação não permitida: registro relacionado não encontrado."},
        {"INSERT INTO VORNE_MAT.FAMILIA (CODIGO_FAMILIA) VALUES (9)", "O campo nome é de preenchimento obrigatório."},
        {"SELECT * FROM VORNE_VEN.NADA", "Tabela ou visão inexistente: vorne_ven.nada."},
        {"SELECT VORNE_VEN.SQ_NADA.NEXTVAL FROM DUAL", "A sequência VORNE_VEN.SQ_NADA não existe."},
        {"SELECT 1 X FROM DUAL WHERE 1 = 1 'PIX'",
         "Erro de sintaxe no comando, perto de 'PIX'. Confira o critério digitado (textos entre apóstrofos, datas com "
         "TO_DATE); se o erro continuar, avise o suporte."},
        {"SELECT * FROM (SELECT 1 X FROM DUAL) X WHERE (X = 1,5)",
         "Comando inválido: há uma lista de valores onde se espera um só (um número digitado com vírgula num critério "
         "SQL, por exemplo). Confira o critério digitado."},
        {"SELECT NADA FROM DUAL",
         "O campo nada não existe nesta consulta. Confira o nome no critério digitado; se o erro continuar, avise o suporte."},
        {"SELECT CAST('1,5' AS NUMERIC) X FROM DUAL", "O valor \"1,5\" não é do tipo do campo. Confira o valor digitado."},
        {"BEGIN VORNE.PKG_VORNE.SET_EMPRESA(1); VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, SYSDATE, 1, 'NF', '1', 'x'); "
         "VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA; END;",
         "CTB_ONLINE - A contabilização online recusou a operação: 1 inconsistência(s) contábil(eis)."},
    };
    for (const auto& c : cases) {
        const QString raw = errorOf(*connection, QString::fromUtf8(c.statement));
        // An empty text means the statement succeeded; the test stops there, since no message is
        // left to word.
        ASSERT_FALSE(raw.isEmpty()) << c.statement;
        EXPECT_EQ(rows(*connection, kWording, {raw}), QStringList{QString::fromUtf8(c.wording)}) << raw.toStdString();
    }
    // The pattern has an unclosed parenthesis, which is not a valid regular expression. With that
    // row in the table the next lookup must still work and must not answer 'nunca'.
    connection->exec(QStringLiteral("INSERT INTO VORNE.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES (1, '(sem fecho', 'nunca')"));
    // An application error keeps its own text and loses only the code: "ORA-20002: Limite de
    // crédito excedido" becomes "Limite de crédito excedido".
    EXPECT_EQ(rows(*connection, kWording, {QStringLiteral("ORA-20002: Limite de crédito excedido")}),
              QStringList{QStringLiteral("Limite de crédito excedido")});
}

// The server's messages a clerk meets in a save race, in the session's language.
TEST(PgRoutines, ErrorWordingInTheSessionLanguage)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto connection = database.open();
    // A single message with either column null makes the count 1 or more, so an untranslated
    // message fails here even if no case below uses it.
    EXPECT_EQ(rows(*connection, QStringLiteral("SELECT COUNT(*) N FROM VORNE.MENSAGEM_ERRO WHERE MENSAGEM_ES IS NULL "
                                               "OR MENSAGEM_EN IS NULL")),
              QStringList{QStringLiteral("0")});
    // The language is a QVariant so that it can be null, which must give the same Portuguese text
    // as 1. The last case shows that an application's own message stays as written under language
    // 2, only without its code.
    const struct {
        const char* raw;
        QVariant language;
        const char* wording;
    } cases[] = {
        {"deadlock detected", 1, "O registro está em uso por outro usuário. Tente novamente em instantes."},
        {"deadlock detected", 2, "El registro está en uso por otro usuario. Inténtelo de nuevo en unos instantes."},
        {"deadlock detected", 3, "The record is in use by another user. Try again in a moment."},
        {"deadlock detected", QVariant(), "O registro está em uso por outro usuário. Tente novamente em instantes."},
        {"null value in column \"nome\" of relation \"familia\" violates not-null constraint", 3,
         "The field nome is required."},
        {"ORA-20002: Limite de crédito excedido", 2, "Limite de crédito excedido"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(*connection, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1, :2) mensagem from dual"),
                       {QString::fromUtf8(c.raw), c.language}),
                  QStringList{QString::fromUtf8(c.wording)})
            << c.raw;
    // No language is set in this session, so the one-argument form must answer as language 1 does.
    EXPECT_EQ(rows(*connection, kWording, {QStringLiteral("deadlock detected")}),
              QStringList{QStringLiteral("O registro está em uso por outro usuário. Tente novamente em instantes.")});
}

// The order matters: the refused attempts come first, while the session is still vorne, then the
// accepted one, and the log is read last so that it covers them all.
TEST(PgRoutines, RolePasswordOpensThePostgresRoleAndIsNeverLogged)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto connection = database.open();
    const QString whoAmI = QStringLiteral("SELECT CURRENT_USER U FROM DUAL");
    EXPECT_EQ(errorOf(*connection, QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY Errada77")),
              QStringLiteral("ORA-01979: missing or invalid password for role 'VORNE_USER'"));
    // A refused password must leave the session with the user it connected as.
    EXPECT_EQ(rows(*connection, whoAmI), QStringList{QStringLiteral("vorne")});
    // An unknown role has its own code, distinct from the ORA-01979 of a wrong password.
    EXPECT_TRUE(errorOf(*connection, QStringLiteral("SET ROLE OUTRO_PAPEL IDENTIFIED BY x")).startsWith(QStringLiteral("ORA-01919")));
    EXPECT_EQ(errorOf(*connection, QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY ") + kTestRolePassword), QString());
    EXPECT_EQ(rows(*connection, whoAmI), QStringList{QStringLiteral("vorne_user")});
    // The role reaches what the library uses, and not the password hashes.
    EXPECT_EQ(rows(*connection, QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA")), QStringList{QStringLiteral("3")});
    // 31 is right only for the first draw from a fresh copy; another NEXTVAL earlier in this test
    // would change it.
    EXPECT_EQ(rows(*connection, QStringLiteral("SELECT VORNE_VEN.SQ_PARCELA_CONDICAO.NEXTVAL N FROM DUAL")), QStringList{QStringLiteral("31")});
    EXPECT_TRUE(errorOf(*connection, QStringLiteral("SELECT * FROM SYS.ROLES")).contains(QLatin1String("permission denied")));

    const QString log = PgTestServer::instance()->logText();
    EXPECT_FALSE(log.contains(QLatin1String("Errada77")));
    EXPECT_FALSE(log.contains(QLatin1String(kTestRolePassword)));
}

TEST(PgRoutines, CompanyAndNlsArePerConnection)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto first = database.open();
    auto second = database.open();
    expectCompanyAndNlsPerConnection(*first, *second);
}

// The helper also gets a way to open further connections to the same database. The lambda captures
// by reference, which is sound because the database outlives the call.
TEST(PgRoutines, HandOverParametersArePerConnection)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase database;
    auto first = database.open();
    auto second = database.open();
    expectHandOverPerConnection(*first, *second, [&] { return database.open(); });
}

TEST(PgErpDatabaseCreation, RefusedWhereItWouldOverwriteOrFindNothing)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestServer* server = PgTestServer::instance();
    // With a role password configured, the refusal below cannot come from a missing one, which is
    // the case the next test covers.
    RolePasswordEnvironment password;
    PgTestDatabase existing;
    EXPECT_THROW(createErpDatabase(existing.url(), {true}), Exception);
    // The three companies must still be there: creation has to refuse before it touches existing
    // data.
    EXPECT_EQ(rows(*existing.open(), QStringLiteral("SELECT COUNT(*) FROM VORNE_FIS.EMPRESA")), QStringList{QStringLiteral("3")});

    server->runOnServer(QStringLiteral("CREATE DATABASE vazio"));
    try {
        openErpConnection(server->url(QStringLiteral("vazio")));
        ADD_FAILURE() << "opened a database without the ERP";
    } catch (const Exception& e) {
        // The text tells an empty database apart from one that does not exist, for which the
        // server gives another message.
        EXPECT_TRUE(e.message().contains(QStringLiteral("não contém o ERP"))) << e.message().toStdString();
    }
    // ADD_FAILURE and EXPECT_TRUE record a failure without leaving the test, so the drop is
    // reached in both outcomes. No PgTestDatabase owns this one.
    server->dropDatabase(QStringLiteral("vazio"));
}

TEST(PgErpDatabaseCreation, WithoutConfiguredPasswordCreatesNothing)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestServer* server = PgTestServer::instance();
    {
        // The inner block limits the missing password to the creation attempt; it no longer
        // applies when the connection is tried below.
        NoRolePasswordConfigured noPassword;
        EXPECT_THROW(createErpDatabase(server->url(QStringLiteral("sem_senha")), {true}), Exception);
    }
    try {
        // Opening is the probe for leftovers: "does not exist" proves that not even an empty
        // database was made, since an empty one would be reported as lacking the ERP.
        openErpConnection(server->url(QStringLiteral("sem_senha")));
        ADD_FAILURE() << "database created";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("does not exist"))) << e.message().toStdString();
    }
}

} // namespace
} // namespace vorne::erpdb::test
