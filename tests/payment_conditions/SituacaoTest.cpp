// Whether a condition is complete: the pure rule with what is missing, and the list's one
// statement, which must agree with it for every condition.
#include "PagamentoFixture.h"
#include "core/FormatSettings.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "payment_conditions/SituacaoCondicao.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

using namespace vorne;
using namespace vorne::payment_conditions;

namespace pagamento_test {
namespace {

ParcelaSituacao pct(double p)
{
    return {p, {}, {}};
}

ParcelaSituacao per(const char* i, const char* f)
{
    return {0, QString::fromLatin1(i), QString::fromLatin1(f)};
}

TEST(Situacao, WhatIsMissingIsNamed)
{
    const FormatSettings antes = formatSettings();
    formatSettings().decimalSeparator = u',';
    formatSettings().thousandSeparator = u'.';
    struct Caso {
        const char* tipo;
        double tipoCondicao;
        QList<ParcelaSituacao> parcelas;
        QString esperado;
    };
    const Caso casos[] = {
        {"V", 1, {pct(33.33), pct(33.33), pct(33.34)}, "Situação: Completa"},
        // The column holds four decimals: 3 x 33,333 lacks 0,001 and must say so.
        {"V", 1, {pct(33.333), pct(33.333), pct(33.333)}, "Situação: Incompleta (faltam 0,001 %)"},
        {"V", 1, {pct(33.3333), pct(33.3333), pct(33.3334)}, "Situação: Completa"},
        {"V", 1, {pct(50), pct(50.0001)}, "Situação: Incompleta (excedem 0,0001 %)"},
        {"V", 1, {pct(50), pct(36.67)}, "Situação: Incompleta (faltam 13,33 %)"},
        {"V", 0, {}, "Situação: Incompleta (faltam 100,00 %)"},
        {"V", 1, {pct(60), pct(50)}, "Situação: Incompleta (excedem 10,00 %)"},
        {"V", 9, {}, "Situação: Completa"},
        {"F", 0, {pct(50), pct(50)}, "Situação: Completa"},
        {"F", 0, {pct(50)}, "Situação: Incompleta (faltam 50,00 %)"},
        {"D", 1, {per("1", "15"), per("16", "99")}, "Situação: Completa"},
        {"D", 1, {per("1", "20"), per("26", "31")}, "Situação: Incompleta (dias 21 a 25 sem período)"},
        {"D", 1, {per("2", "30")}, "Situação: Incompleta (dia 1, dia 31 sem período)"},
        {"D", 1, {per("1", "15"), per("10", "99")}, "Situação: Incompleta (dias 10 a 15 em mais de um período)"},
        {"D", 1, {per("1", "99"), per("25", "20")},
         "Situação: Incompleta (período \"25 à 20\" inválido)"},
        {"D", 1, {}, "Situação: Incompleta (dias 1 a 31 sem período)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(textoSituacao(situacaoCondicao(QString::fromLatin1(c.tipo), c.tipoCondicao, c.parcelas)), c.esperado);
    }
    formatSettings() = antes;
}

class SituacaoListaTest : public PagamentoFixture {
protected:
    // Code -> SITUACAO as the list reads it; each also checked against the rule over its rows.
    QMap<QString, QString> situacoes()
    {
        data::Query lista;
        data::UpdateSql upd;
        configuraQ_Condicao_Pagamento(lista, upd);
        lista.open();
        QMap<QString, QString> out;
        for (lista.first(); !lista.eof(); lista.next()) {
            const QString codigo = lista.fieldByName("CODIGO_CONDICAO_PAGAMENTO")->asString();
            const QString sql = lista.fieldByName("SITUACAO")->asString();
            out.insert(codigo, sql);
            const SituacaoCondicao regra =
                situacaoCondicao(lista.fieldByName("TIPO_PAGAMENTO")->asString(), lista.fieldByName("TIPO_CONDICAO")->asFloat(),
                                 parcelasGravadas(lista.fieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->asInteger()));
            EXPECT_EQ(sql, regra.completa ? kCompleta : kIncompleta) << codigo.toStdString();
        }
        return out;
    }
};

TEST_F(SituacaoListaTest, TheListsColumnAgreesWithTheRule)
{
    for (const QString& s : situacoes())
        EXPECT_EQ(s, kCompleta);
    exec("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 36.67 WHERE SEQUENCIAL_PARCELA_CONDICAO = 8");  // 3060
    exec("UPDATE VORNE_VEN.PARCELA_CONDICAO SET EMISSAO_FINAL = '20' WHERE SEQUENCIAL_PARCELA_CONDICAO = 24"); // QUINZ
    exec("UPDATE VORNE_VEN.PARCELA_CONDICAO SET EMISSAO_INICIAL = '9' WHERE SEQUENCIAL_PARCELA_CONDICAO = 26"); // DECEN
    exec("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 60 WHERE SEQUENCIAL_PARCELA_CONDICAO = 20");     // DM1025
    exec("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 20");                  // SP
    exec("DELETE FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 19");                  // MENSAL
    exec("UPDATE VORNE_VEN.PARCELA_CONDICAO SET PERCENTUAL = 33.333 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 8"); // 306090
    // A hidden row (key 0) counts for nothing.
    exec("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
         "PERCENTUAL) VALUES (0, 6, 50)");
    const QMap<QString, QString> s = situacoes();
    for (const char* codigo : {"3060", "QUINZ", "DECEN", "DM1025", "MENSAL", "306090"})
        EXPECT_EQ(s.value(codigo), kIncompleta) << codigo;
    for (const char* codigo : {"SP", "030", "DM10"})
        EXPECT_EQ(s.value(codigo), kCompleta) << codigo;
}

// Thousands of conditions: the one statement stays right for each of them.
TEST_F(SituacaoListaTest, ThousandsOfConditions)
{
    connection->begin();
    for (int i = 0; i < 3000; ++i) {
        const int chave = 1000 + i;
        exec(QStringLiteral("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
                            "CODIGO_CONDICAO_PAGAMENTO, TIPO_PAGAMENTO, TIPO_CONDICAO) VALUES (%1, 'C%1', '%2', 1)")
                 .arg(chave)
                 .arg(i % 2 ? "V" : "D"));
        for (int p = 0; p < 3; ++p)
            exec(QStringLiteral("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, "
                                "SEQUENCIAL_CONDICAO_PAGAMENTO, PERCENTUAL, EMISSAO_INICIAL, EMISSAO_FINAL) "
                                "VALUES (%1, %2, %3, '%4', '%5')")
                     .arg(10000 + i * 3 + p)
                     .arg(chave)
                     .arg(i % 3 == 0 ? 33 : (p == 2 ? 33.34 : 33.33))
                     .arg(p * 10 + 1)
                     .arg(p == 2 ? (i % 3 == 0 ? 30 : 99) : p * 10 + 10));
    }
    connection->commit();
    const QMap<QString, QString> s = situacoes();
    EXPECT_EQ(s.size(), 3022);
    EXPECT_EQ(s.value("C1000"), kIncompleta); // D, ends on 30
    EXPECT_EQ(s.value("C1001"), kCompleta);   // V, 100 %
    EXPECT_EQ(s.value("C1002"), kCompleta);   // D, 1 to 31
    EXPECT_EQ(s.value("C1003"), kIncompleta); // V, 99 %
}

} // namespace
} // namespace pagamento_test
