// Two users on one embedded database file (a connection each) changing the same condition.
#include "EdicaoConcorrente.h"
#include "ErpDatabase.h"
#include "PagamentoFixture.h"

namespace pagamento_test {
namespace {

class Concorrencia : public PagamentoFixture, public ::testing::WithParamInterface<CasoConcorrencia> {
protected:
    vorne::db::ConnectionPtr segunda = vorne::erpdb::openErpConnection(dir.filePath(QStringLiteral("erp.db")));
};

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

} // namespace
} // namespace pagamento_test
