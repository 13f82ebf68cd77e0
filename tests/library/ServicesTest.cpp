/*
 * Runs the library's shared services against a fresh ERP database: session parameters, company
 * data, sequences, lookups, the changed-record check and the module's own login. The service
 * functions are given no connection; they work on the data module whose database is called
 * "Data_Base", which the fixture attaches to the ERP connection. The login tests rename that
 * database so a second module takes its place, and open it through a connector of their own.
 * Connector and role password are process-wide, so they are put back at the end.
 */
#include <QBuffer>
#include <gtest/gtest.h>

#include "ErpFixture.h"
#include "core/Exception.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "datamodule/SharedServices.h"
#include "datamodule/U_Datamodule_Library.h"

using namespace vorne;
using namespace vorne::datamodule;

namespace {
// The library's database attached to a fresh ERP database.
struct Services : ::testing::Test {
    // Declared before the module, so the connection is still there while the module is destroyed.
    test::ErpFixture erp;
    TDataModule_Library module;
    Services() { module.Database1.setHandle(erp.connection.get()); }
};
} // namespace

TEST_F(Services, SessionParametersInOrderAndReadOnce)
{
    // Rows go in with order 2, 1, 3 and come out as LANGUAGE, USER NAME, X, each ended by a line
    // break.
    erp.addSession("*BDE*USER NAME", "ana", 2);
    erp.addSession("*BDE*LANGUAGE", "3", 1);
    // The mark is removed wherever it stands in the name, not just in front: "*BDE*X*BDE*" becomes
    // "X".
    erp.addSession("*BDE*X*BDE*", "y", 3);
    erp.addSession("OUTRO", "fica", 4);
    EXPECT_EQ(LeParametrosSessao(), "LANGUAGE=3\r\nUSER NAME=ana\r\nX=y\r\n");
    // Reading deletes the marked rows; OUTRO, without the mark, is the one left. The second read
    // therefore gives an empty text.
    EXPECT_EQ(erp.scalar("select count(*) from vorne.vorne_session where name like '*BDE*%'").toInt(), 0);
    EXPECT_EQ(erp.scalar("select count(*) from vorne.vorne_session").toInt(), 1);
    EXPECT_EQ(LeParametrosSessao(), "");
}

TEST_F(Services, CompanyNameRules)
{
    // Zero and negative codes stand for all companies, while a positive code without a row gives
    // an empty name.
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-5), "<Todas>");
    erp.connection->exec("INSERT INTO VORNE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (77, 'Frigorífico São João ltda')");
    // Only the plain letters are raised; í and ã stay in lower case.
    EXPECT_EQ(NomeEmpresa(77), QString::fromUtf8("FRIGORíFICO SãO JOãO LTDA"));
    EXPECT_EQ(NomeEmpresa(12345), "");
    module.SetEmpresa(77);
    EXPECT_EQ(EmpresaAtual(), QVariant(77));
}

TEST_F(Services, LogoOfTheCurrentCompanyOrNone)
{
    erp.connection->exec("INSERT INTO VORNE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (78, 'Sem logo')");
    module.SetEmpresa(78);
    // The row exists but its LOGOTIPO is null, which counts as no logo.
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bmp;
    {
        // The inner scope ends the buffer before its bytes are bound to the update.
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
    }
    auto st = erp.connection->prepare("UPDATE VORNE_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 78");
    st->bind(0, bmp);
    st->step();
    const auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    // Width and height differ, so an exchange of the two would be noticed.
    EXPECT_EQ(logo->size(), QSize(8, 4));
    module.Database1.setHandle(nullptr); // any failure gives no logo, never an error
    module.Database1.setParams({});
    EXPECT_FALSE(LogotipoEmpresa().has_value());
}

TEST_F(Services, SequencesTrimTheNameAndNameTheMissingOne)
{
    erp.sqlite().createSequence("VORNE.SQ_TESTE", 41);
    // The first call gives the starting value itself, 41, and the next 42. Both spellings reach
    // the same sequence, so case does not matter either.
    EXPECT_EQ(ProximoSequencial("  vorne.sq_teste "), 41);
    EXPECT_EQ(ProximoSequencial("VORNE.SQ_TESTE"), 42);
    try {
        ProximoSequencial(" SEQ_X ");
        FAIL();
    } catch (const Exception& e) {
        // The message carries the name already trimmed, without the blanks passed in.
        EXPECT_EQ(e.message(), QString::fromUtf8("Sequence SEQ_X não existe!"));
    }
}

TEST_F(Services, LookupsByKeyAndConfiguration)
{
    erp.connection->exec("INSERT INTO VORNE_VEN.TIPO_ENTIDADE (CODIGO_TIPO_ENTIDADE, DESCRICAO) VALUES (901, 'Atacadista')");
    EXPECT_EQ(BuscaValor("VORNE_VEN.TIPO_ENTIDADE", "DESCRICAO", "CODIGO_TIPO_ENTIDADE", 901, "").toString(), "Atacadista");
    // A key given as a floating-point number finds the same row, and the extra condition is
    // applied besides the key.
    EXPECT_EQ(BuscaValor("VORNE_VEN.TIPO_ENTIDADE", "DESCRICAO", "CODIGO_TIPO_ENTIDADE", 901.0, "CODIGO_TIPO_ENTIDADE > 900")
                  .toString(),
              "Atacadista");
    EXPECT_TRUE(BuscaValor("VORNE_VEN.TIPO_ENTIDADE", "DESCRICAO", "CODIGO_TIPO_ENTIDADE", 999, "").isNull());
    // The quotes belong to the value compared; read as SQL, the OR would match rows and the result
    // would not be null.
    EXPECT_TRUE(BuscaValor("VORNE_VEN.TIPO_ENTIDADE", "DESCRICAO", "CODIGO_TIPO_ENTIDADE", "901' OR '1'='1", "").isNull());
    EXPECT_FALSE(ValorConfiguracao("CALCULO_FATURAMENTO").isNull());
    // An unknown column is an error, unlike an unknown key, which gives null.
    EXPECT_THROW(ValorConfiguracao("COLUNA_INEXISTENTE"), Exception);
}

TEST_F(Services, ChangedRecordRules)
{
    erp.connection->exec("INSERT INTO VORNE_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (79, 'Teste')");
    EXPECT_FALSE(RegistroAlterado(nullptr));
    data::Query q;
    data::UpdateSql upd;
    q.setDatabaseName("Data_Base");
    q.sql().add("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM VORNE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 79");
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browsing
    q.edit();
    // Entering edit state is no change yet; what counts is a value that differs from the stored
    // one.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("RAZAO_SOCIAL")->setAsString("Teste");
    EXPECT_FALSE(RegistroAlterado(&q)); // same text
    q.fieldByName("LOGOTIPO")->setAsBytes("img");
    EXPECT_TRUE(RegistroAlterado(&q)); // only a blob replaced
    // Drops the replaced blob, so the next case rests on the text field alone.
    q.cancel();
    q.edit();
    q.fieldByName("RAZAO_SOCIAL")->setAsString("Outro");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    q.append();
    EXPECT_FALSE(RegistroAlterado(&q)); // every field still null
    q.fieldByName("CODIGO_EMPRESA")->setAsInteger(80);
    EXPECT_TRUE(RegistroAlterado(&q));
}

TEST_F(Services, SelfMadeLoginSetsRoleNlsAndCompany)
{
    module.Database1.setDatabaseName("Outro"); // "Data_Base" is now the module made below
    // Stands in for the real login and ignores the parameters: each open gets a new connection to
    // the same scratch database.
    data::Database::setConnector([&](const QStringList&) { return erpdb::openErpConnection(erp.path); });
    // Company 2 is taken as given; text that is no number and a missing entry both give company 1.
    const struct {
        const char* value;
        int company;
    } cases[] = {{"2", 2}, {"abc", 1}, {nullptr, 1}};
    for (const auto& c : cases) {
        // Made anew in each round, so no company is carried over from the round before.
        TDataModule_Library own;
        QStringList params = TDataModule_Library::designTimeParams();
        // Any entry of the design-time list is taken out first, or the case without a value would
        // not be tested.
        params.removeIf([](const QString& l) { return l.startsWith("DEFAULT COMPANY="); });
        if (c.value)
            params << QString("DEFAULT COMPANY=") + c.value;
        own.Database1.setParams(params);
        own.Database1.open();
        EXPECT_EQ(EmpresaAtual(), QVariant(c.company)) << (c.value ? c.value : "(none)");
    }
    data::Database::setConnector({});
}

TEST_F(Services, WrongRolePasswordFailsTheLoginWithoutShowingIt)
{
    TDataModule_Library own;
    module.Database1.setDatabaseName("Outro");
    data::Database::setConnector([&](const QStringList&) { return erpdb::openErpConnection(erp.path); });
    const QByteArray saved = qgetenv("VORNE_ROLE_PASSWORD");
    // Set before the open, since the role is enabled as part of the login.
    qputenv("VORNE_ROLE_PASSWORD", "Errada123");
    try {
        own.Database1.open();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_FALSE(e.message().contains("Errada123"));
        // Oracle's own code for a missing or invalid role password must still reach the user.
        EXPECT_TRUE(e.message().contains("ORA-01979"));
    }
    EXPECT_TRUE(own.Database1.connected()); // the login itself stays
    qputenv("VORNE_ROLE_PASSWORD", saved);
    data::Database::setConnector({});
}

// A configured password with a line break after it used to pass as a plain word and reach the
// role check shortened (and accepted).
TEST_F(Services, RolePasswordWithATrailingLineBreakIsRefused)
{
    TDataModule_Library own;
    module.Database1.setDatabaseName("Outro");
    data::Database::setConnector([&](const QStringList&) { return erpdb::openErpConnection(erp.path); });
    const QByteArray saved = qgetenv("VORNE_ROLE_PASSWORD");
    // The password is otherwise the configured one, so only the line break can cause the refusal.
    qputenv("VORNE_ROLE_PASSWORD", saved + "\n");
    try {
        own.Database1.open();
        // Records the failure without leaving the test, so the password and connector are still
        // restored below.
        ADD_FAILURE() << "login accepted";
    } catch (const Exception& e) {
        // This text comes from the check of the characters, not from the database refusing the
        // role.
        EXPECT_EQ(e.message(), QStringLiteral("A senha do papel de acesso configurada contém caracteres não permitidos."));
    }
    qputenv("VORNE_ROLE_PASSWORD", saved);
    data::Database::setConnector({});
}
