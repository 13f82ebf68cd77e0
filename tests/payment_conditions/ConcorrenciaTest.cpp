// Two users on one embedded database file (a connection each) changing the same condition.
#include "EdicaoConcorrente.h"
#include "PagamentoFixture.h"
#include "erpdb/ErpDatabase.h"
#include "payment_conditions/ManutencaoCondicao.h"

namespace pagamento_test {
namespace {

class SegundoUsuario : public PagamentoFixture {
protected:
    vorne::db::ConnectionPtr segunda = vorne::erpdb::openErpConnection(dir.filePath(QStringLiteral("erp.db")));
};

class Concorrencia : public SegundoUsuario, public ::testing::WithParamInterface<CasoConcorrencia> {};

TEST_P(Concorrencia, FirstSaveStaysSecondIsRefused)
{
    executaCaso(GetParam(), *connection, *segunda);
}

INSTANTIATE_TEST_SUITE_P(Casos, Concorrencia, ::testing::ValuesIn(casosConcorrencia()),
                         [](const ::testing::TestParamInfo<CasoConcorrencia>& info) { return std::string(info.param.nome); });

TEST_F(PagamentoFixture, OneUserSavingAgainWithoutReadingIsNoConflict)
{
    gravaVariasVezes(*connection);
}

// The second user's save waits for the first one's write lock, then counts its installment.
TEST_F(SegundoUsuario, InstallmentsAddedAtOnceNeverPass100)
{
    parcelasAoMesmoTempo(*connection, *segunda);
}

// The list still shows a condition another user has just deleted: deleting it says so.
TEST_F(SegundoUsuario, ConditionAlreadyDeletedByAnotherUserIsReported)
{
    for (const char* tabela : {"PARCELA_CONDICAO", "CONDICAO_PAGAMENTO_ENTIDADE", "CONDICAO_PAGAMENTO"})
        segunda->exec(QStringLiteral("DELETE VORNE_VEN.%1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 22").arg(QLatin1String(tabela)));
    try {
        vorne::payment_conditions::excluiCondicao(22);
        FAIL() << "excluída sem aviso";
    } catch (const vorne::Exception& e) {
        EXPECT_TRUE(e.message().contains(kConflito)) << e.message().toStdString();
    }
    EXPECT_FALSE(connection->inTransaction());
}

} // namespace
} // namespace pagamento_test
