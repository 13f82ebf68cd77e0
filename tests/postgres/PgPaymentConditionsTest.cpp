// The payment-condition datasets, with the exact statements the screens send, on PostgreSQL:
// every one opens with its field classes, and a cached installment is written and read back.
#include "EdicaoConcorrente.h"
#include "ErpTestDatabase.h"
#include "LimitesColunas.h"
#include "PgTestServer.h"
#include "data/Database.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "payment_conditions/ManutencaoCondicao.h"
#include "payment_conditions/SituacaoCondicao.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

namespace vorne::erpdb::test {
namespace {

using namespace vorne::payment_conditions;

// A fresh server database, its connection adopted as the library's "Data_Base".
struct ServerDataBase {
    PgTestDatabase server;
    db::ConnectionPtr connection = server.open();
    data::Database db;
    ServerDataBase()
    {
        db.setDatabaseName(QStringLiteral("Data_Base"));
        db.setHandle(connection.get());
    }
};

TEST(PgPaymentConditions, DatasetsOpenAndWriteAsOnTheEmbeddedDatabase)
{
    VORNE_REQUIRE_POSTGRES();
    ServerDataBase server;
    data::Database& db = server.db;

    data::Query lista;
    data::UpdateSql updLista;
    configuraQ_Condicao_Pagamento(lista, updLista);
    lista.open();
    ASSERT_EQ(lista.recordCount(), 22);
    EXPECT_TRUE(lista.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->isNumeric());
    const double chave = lista.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->asFloat();

    const struct {
        void (*configura)(data::Query&, data::UpdateSql&);
        const char* parametro;
    } filhas[] = {{configuraQ_Parcela_Condicao, "sequencial_condicao"},
                  {configuraQ_Tipo_Entidade, "SEQUENCIAL"},
                  {configuraQ_GruposPermitidos, "sequencial_condicao_pagamento"},
                  {configuraQ_EspecieCobrancaPermitidas, "sequencial_condicao_pagamento"}};
    for (const auto& f : filhas) {
        data::Query q;
        data::UpdateSql upd;
        f.configura(q, upd);
        q.paramByName(QLatin1String(f.parametro)).setValue(chave);
        EXPECT_NO_THROW(q.open()) << f.parametro;
    }

    // An installment written through the cache and read back with its total.
    data::Query parcelas;
    data::UpdateSql updParcelas;
    configuraQ_Parcela_Condicao(parcelas, updParcelas);
    parcelas.paramByName(QStringLiteral("sequencial_condicao")).setValue(chave);
    parcelas.open();
    const int antes = parcelas.recordCount();
    parcelas.append();
    parcelas.fieldByName(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"))->setAsInteger(90001);
    parcelas.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->setAsFloat(chave);
    parcelas.fieldByName(QStringLiteral("QUANTIDADE_DIAS"))->setAsInteger(90);
    parcelas.fieldByName(QStringLiteral("PERCENTUAL"))->setAsFloat(0);
    parcelas.post();
    db.applyUpdates({&parcelas});
    parcelas.close();
    parcelas.open();
    EXPECT_EQ(parcelas.recordCount(), antes + 1);
}

// The list's "Situação", the unique keys, the referring-table check, a copy and a delete, on
// PostgreSQL as on the embedded database.
TEST(PgPaymentConditions, SituationDeleteAndCopy)
{
    VORNE_REQUIRE_POSTGRES();
    ServerDataBase server;
    db::Connection* const connection = server.connection.get();

    connection->exec(QStringLiteral("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 36.67 WHERE SEQUENCIAL_PARCELA_CONDICAO = 8"));
    connection->exec(QStringLiteral("UPDATE VORNE_VEN.PARCELA_CONDICAO SET EMISSAO_FINAL = '20' WHERE SEQUENCIAL_PARCELA_CONDICAO = 24"));
    connection->exec(QStringLiteral("UPDATE VORNE_VEN.PARCELA_CONDICAO SET EMISSAO_INICIAL = '9' WHERE SEQUENCIAL_PARCELA_CONDICAO = 26"));
    data::Query lista;
    data::UpdateSql updLista;
    configuraQ_Condicao_Pagamento(lista, updLista);
    lista.open();
    QStringList incompletas;
    for (lista.first(); !lista.eof(); lista.next()) {
        const QString situacao = lista.fieldByName(QStringLiteral("SITUACAO"))->asString();
        const SituacaoCondicao regra = situacaoCondicao(
            lista.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString(),
            lista.fieldByName(QStringLiteral("TIPO_CONDICAO"))->asFloat(),
            parcelasGravadas(lista.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->asInteger()));
        EXPECT_EQ(situacao, regra.completa ? kCompleta : kIncompleta);
        if (situacao == kIncompleta)
            incompletas << lista.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->asString();
    }
    EXPECT_EQ(incompletas, (QStringList{QStringLiteral("3060"), QStringLiteral("DECEN"), QStringLiteral("QUINZ")}));

    // The same group or entity type twice in one condition: refused by the keys.
    EXPECT_ANY_THROW(connection->exec(QStringLiteral(
        "INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO (ID_CONDICAO_PAGAMENTO_GRUPO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
        "CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (900, 7, 1, 1)")));
    EXPECT_ANY_THROW(connection->exec(QStringLiteral(
        "INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE (ID_CONDICAO_PAGAMENTO_ENTIDADE, "
        "SEQUENCIAL_CONDICAO_PAGAMENTO, ID_TIPO_ENTIDADE) VALUES (900, 7, 1)")));

    const qint64 copia = copiaCondicao(8, QStringLiteral("306090B"), QStringLiteral("Cópia"));
    EXPECT_EQ(resumoDaCondicao(copia), resumoDaCondicao(8));
    EXPECT_EQ(resumoDaCondicao(8), QStringLiteral("possui 3 parcelas, 1 tipo de entidade e 2 grupos permitidos"));

    // The catalogue is read; the condition's own child tables are never named.
    EXPECT_TRUE(tabelasQueUsam(8).isEmpty());
    EXPECT_TRUE(tabelasQueUsam(copia).isEmpty());
    excluiCondicao(copia);
    auto st = connection->prepare(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = '306090B') + "
        "(SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = %1) FROM DUAL")
                                      .arg(copia));
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->value(0).toInt(), 0);
}

// Two users on the server changing the same condition: the first save stays, the second is
// refused with the conflict message (the server re-checks the row as read once the first user's
// transaction ends).
class PgConcorrencia : public ::testing::TestWithParam<pagamento_test::CasoConcorrencia> {};

TEST_P(PgConcorrencia, FirstSaveStaysSecondIsRefused)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase server;
    auto a = server.open();
    auto b = server.open();
    pagamento_test::executaCaso(GetParam(), *a, *b);
}

INSTANTIATE_TEST_SUITE_P(Casos, PgConcorrencia, ::testing::ValuesIn(pagamento_test::casosConcorrencia()),
                         [](const ::testing::TestParamInfo<pagamento_test::CasoConcorrencia>& info) {
                             return std::string(info.param.nome);
                         });

TEST(PgPaymentConditions, OneUserSavingAgainWithoutReadingIsNoConflict)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase server;
    auto connection = server.open();
    pagamento_test::gravaVariasVezes(*connection);
}

// The second user's save waits for the first user's transaction, then finds the row changed.
TEST(PgPaymentConditions, ConflictDetectedWhileTheFirstTransactionIsOpen)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase server;
    auto a = server.open();
    auto b = server.open();
    pagamento_test::SessaoUsuario primeiro(QStringLiteral("Usuario_A"), *a, 8);
    pagamento_test::SessaoUsuario segundo(QStringLiteral("Usuario_B"), *b, 8);
    pagamento_test::SessaoUsuario::muda(primeiro.cabecalho, "DESCRICAO", QStringLiteral("Primeiro"));
    pagamento_test::SessaoUsuario::muda(segundo.cabecalho, "DESCRICAO", QStringLiteral("Segundo"));
    primeiro.db.startTransaction();
    primeiro.cabecalho.applyUpdates();
    QString erro;
    std::thread outro([&] { erro = segundo.grava(); });
    QThread::msleep(300);
    primeiro.db.commit();
    primeiro.cabecalho.commitUpdates();
    outro.join();
    EXPECT_TRUE(erro.contains(pagamento_test::kConflito)) << erro.toStdString();
    EXPECT_EQ(pagamento_test::estadoDaCondicao(*b, 8).first().section(u'|', 2, 2), QStringLiteral("Primeiro"));
}

// Two users adding installments to one condition at once: the second check counts the first
// user's row, so the total never passes 100 %.
TEST(PgPaymentConditions, InstallmentsAddedAtOnceNeverPass100)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase server;
    auto a = server.open();
    auto b = server.open();
    pagamento_test::parcelasAoMesmoTempo(*a, *b);
}

// The editor in the real host on PostgreSQL, as on the embedded database (the same scenarios run
// there): the day limits saved again and again on NUMERIC columns that keep their own scale; codes,
// descriptions and percentages held to their columns.
class PgScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(PgScenario, RunsInTheHost)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase server;
    QTemporaryDir home;
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("VORNE_ROLE_PASSWORD"), QStringLiteral("Rcenario1"));
    host.setProcessEnvironment(env);
    host.setWorkingDirectory(home.path());
    host.start(QStringLiteral(VORNE_HOST_EXECUTABLE),
               {QStringLiteral("--scenario"), QStringLiteral(VORNE_SCENARIOS_DIR "/") + QLatin1String(GetParam()), server.url()});
    ASSERT_TRUE(host.waitForFinished(120000));
    const QString saida = QString::fromUtf8(host.readAll());
    EXPECT_EQ(host.exitCode(), 0) << saida.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PgPaymentConditions, PgScenario, ::testing::Values("condicao_limite_dias.scn", "condicao_valores.scn"));

TEST(PgPaymentConditions, ValuesBeyondTheirColumnsAreRefusedByTheDatasetAndTheServer)
{
    VORNE_REQUIRE_POSTGRES();
    ServerDataBase server;
    pagamento_test::confereLimitesDasColunas(*server.connection);
}

// A save (header, then installments) and a delete (installments, then header) of one condition at
// once: the server breaks the deadlock by failing one of them, which is rolled back, and the
// database words the failure for the clerk on that user's own connection.
TEST(PgPaymentConditions, DeadlockBetweenSaveAndDeleteIsWorded)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase server;
    auto a = server.open();
    auto b = server.open();
    pagamento_test::SessaoUsuario salva(QStringLiteral("Usuario_A"), *a, 8);
    data::Database exclui;
    exclui.setDatabaseName(QStringLiteral("Data_Base"));
    exclui.setHandle(b.get());
    pagamento_test::SessaoUsuario::muda(salva.cabecalho, "DESCRICAO", QStringLiteral("Salva"));
    pagamento_test::SessaoUsuario::muda(salva.parcelas, "PERCENTUAL", 40);
    salva.db.startTransaction();
    salva.cabecalho.applyUpdates();
    QString erroExclusao;
    std::thread outro([&] {
        try {
            excluiCondicao(8);
        } catch (const Exception& e) {
            erroExclusao = e.message();
        }
    });
    QThread::msleep(300);
    QString erroGravacao;
    try {
        salva.parcelas.applyUpdates();
        salva.db.commit();
    } catch (const Exception& e) {
        erroGravacao = e.message();
        salva.db.rollback();
    }
    outro.join();
    ASSERT_NE(erroExclusao.isEmpty(), erroGravacao.isEmpty()) << erroExclusao.toStdString() << erroGravacao.toStdString();
    const QString erro = erroExclusao.isEmpty() ? erroGravacao : erroExclusao;
    db::Connection& perdedor = erroExclusao.isEmpty() ? *a : *b;
    EXPECT_TRUE(erro.contains(QLatin1String("deadlock detected"))) << erro.toStdString();
    EXPECT_FALSE(perdedor.inTransaction());
    EXPECT_EQ(rows(perdedor, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"), {erro}),
              QStringList{QStringLiteral("O registro está em uso por outro usuário. Tente novamente em instantes.")});
    EXPECT_EQ(rows(perdedor, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1, :2) mensagem from dual"), {erro, 3}),
              QStringList{QStringLiteral("The record is in use by another user. Try again in a moment.")});
    exclui.setHandle(nullptr);
}

} // namespace
} // namespace vorne::erpdb::test
