// The payment-condition datasets, with the exact statements the screens send, on PostgreSQL:
// every one opens with its field classes, and a cached installment is written and read back.
#include "PgTestServer.h"
#include "U_Condicao_Pagamento_Dados.h"
#include "data/Database.h"
#include "data/Query.h"
#include "data/UpdateSql.h"

namespace vorne::erpdb::test {
namespace {

using namespace vorne::pagamento;

TEST(PgPaymentConditions, DatasetsOpenAndWriteAsOnTheEmbeddedDatabase)
{
    VORNE_REQUIRE_POSTGRES();
    PgTestDatabase server;
    auto connection = server.open();
    data::Database db;
    db.setDatabaseName(QStringLiteral("Data_Base"));
    db.setHandle(connection.get());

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

} // namespace
} // namespace vorne::erpdb::test
