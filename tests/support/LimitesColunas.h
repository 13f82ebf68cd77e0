#pragma once
// Values beyond their column on the payment-condition datasets, the same table on the embedded
// database and on PostgreSQL: the dataset refuses them by the field's name before anything is
// sent, and the engine refuses the same values written by a statement of its own, as Oracle does.
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "drivers/Connection.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

namespace pagamento_test {

// `conexao` holds the demo data and is the handle of the database "Data_Base".
inline void confereLimitesDasColunas(vorne::db::Connection& conexao)
{
    using namespace vorne;
    const FormatSettings antes = formatSettings();
    formatSettings().decimalSeparator = u',';
    formatSettings().thousandSeparator = u'.';
    data::Query lista, grupos;
    data::UpdateSql updLista, updGrupos;
    payment_conditions::configuraQ_Condicao_Pagamento(lista, updLista);
    payment_conditions::configuraQ_GruposPermitidos(grupos, updGrupos);
    grupos.paramByName(QStringLiteral("sequencial_condicao_pagamento")).setValue(7); // 3060
    lista.open();
    grupos.open();
    ASSERT_TRUE(lista.locate(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QStringLiteral("3060")));
    const struct {
        data::Query* q;
        const char* campo;
        QVariant valor;
        const char* recusa; // empty: accepted
    } casos[] = {
        {&lista, "CODIGO_CONDICAO_PAGAMENTO", QString(10, u'C'), ""},
        {&lista, "CODIGO_CONDICAO_PAGAMENTO", QString(20, u'C'),
         "O campo 'CODIGO_CONDICAO_PAGAMENTO' aceita no máximo 10 caracteres; o texto informado tem 20."},
        {&lista, "DESCRICAO", QString(500, u'D'), "O campo 'DESCRICAO' aceita no máximo 60 caracteres; o texto informado tem 500."},
        {&grupos, "Acrescimo", 99999.99, ""},
        {&grupos, "Acrescimo", 99999999, "O campo 'Acrescimo' aceita valores até 99.999,99."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.valor.toString().size());
        c.q->edit();
        c.q->fieldByName(QLatin1String(c.campo))->setValue(c.valor);
        QString recusa;
        try {
            c.q->post();
        } catch (const Exception& e) {
            recusa = e.message();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa));
        c.q->cancelUpdates();
    }
    formatSettings() = antes;

    const char* escritas[] = {
        "UPDATE VORNE_VEN.CONDICAO_PAGAMENTO SET CODIGO_CONDICAO_PAGAMENTO = 'CCCCCCCCCCCCCCCCCCCC' WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7",
        "UPDATE VORNE_VEN.CONDICAO_PAGAMENTO SET DESCRICAO = RPAD('D', 500, 'D') WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7",
        "UPDATE VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO SET ACRESCIMO_FINANCEIRO = 99999999 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 7",
    };
    for (const char* sql : escritas)
        EXPECT_THROW(conexao.exec(QString::fromUtf8(sql)), vorne::db::DatabaseError) << sql;
}

} // namespace pagamento_test
