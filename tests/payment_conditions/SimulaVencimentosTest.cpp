// The due-date preview as one pure function: a table of invoices against the three kinds.
#include <gtest/gtest.h>

#include "core/FormatSettings.h"
#include "payment_conditions/SimulaVencimentos.h"

using namespace vorne::payment_conditions;

namespace pagamento_test {
namespace {

// A text that does not fit the format gives an invalid QDate instead of an error, so a typing slip
// in a table shows up as a wrong result.
QDate d(const char* texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

// An installment counted in days from the issue. A weekday of 0 means no adjustment, and without a
// date text r.data keeps its default.
RegraVencimento variavel(int dias, double percentual, int diaSemana = 0, const char* data = nullptr)
{
    RegraVencimento r;
    r.quantidadeDias = dias;
    r.percentual = percentual;
    r.diaSemana = diaSemana;
    if (data)
        r.data = d(data);
    return r;
}

// An installment on a day of the month. The limit is the least number of days wanted between issue
// and due date, with 0 asking for none.
RegraVencimento diaFixo(int dia, double percentual, int limite = 0)
{
    RegraVencimento r;
    r.diaMes = dia;
    r.percentual = percentual;
    r.limiteDias = limite;
    return r;
}

// Days are passed as text, as the rule holds them. 99 stands for the last day of the month, and
// the letter says whether the due day is in the issue month (A) or the next (P).
RegraVencimento periodo(const char* inicio, const char* fim, const char* vencimento, const char* mes)
{
    RegraVencimento r;
    r.emissaoInicial = QString::fromLatin1(inicio);
    r.emissaoFinal = QString::fromLatin1(fim);
    r.diaVencimento = QString::fromLatin1(vencimento);
    r.mesVencimento = QString::fromLatin1(mes);
    return r;
}

// "dd/MM/yyyy=centavos" per installment, in order.
QStringList texto(const Simulacao& s)
{
    // Flattens the result to text such as "1 09/02/2025=3333", so a failed comparison prints
    // number, date and cents together.
    QStringList out;
    for (const Vencimento& v : s.vencimentos)
        out << QStringLiteral("%1 %2=%3").arg(v.parcela).arg(v.data.toString(QStringLiteral("dd/MM/yyyy"))).arg(v.centavos);
    return out;
}

TEST(SimulaVencimentos, CaseTable)
{
    // The two periods meet without a gap: day 15 belongs to the first and day 16 to the second,
    // which runs to the end of any month.
    const QList<RegraVencimento> quinzenal = {periodo("1", "15", "25", "A"), periodo("16", "99", "10", "P")};
    const QList<RegraVencimento> ultimoDia = {periodo("1", "99", "99", "P")};
    // Both due days can be missing from the next month. Issued on 10/10/2025, day 31 of November
    // becomes 30/11.
    const QList<RegraVencimento> curtos = {periodo("1", "28", "31", "P"), periodo("29", "31", "30", "P")};
    struct Caso {
        const char* nome;
        const char* tipo;
        QList<RegraVencimento> regras;
        const char* emissao;
        qint64 centavos;
        QStringList esperado;
    };
    // Shares are rounded to the cent and the last installment takes what is left: half of 333 is
    // 166.5, so 167 and then 166; one cent in three parts gives 0, 0 and 1. Weekdays count from
    // Sunday as 1, so 6 is a Friday, and an issue day that already fits is kept. With a limit of
    // 5, day 10 is only four days after 06/12 and moves to January. Days 25 and 10 issued on the
    // 15th come out by date, not in the order given.
    const Caso casos[] = {
        {"30/60/90 em centavos exatos", "V", {variavel(30, 33.33), variavel(60, 33.33), variavel(90, 33.34)},
         "10/01/2025", 10000, {"1 09/02/2025=3333", "2 11/03/2025=3333", "3 10/04/2025=3334"}},
        {"um centavo em tres", "V", {variavel(30, 33.33), variavel(60, 33.33), variavel(90, 33.34)}, "10/01/2025", 1,
         {"1 09/02/2025=0", "2 11/03/2025=0", "3 10/04/2025=1"}},
        {"sobra do arredondamento na ultima", "V", {variavel(0, 50), variavel(30, 50)}, "31/12/2024", 333,
         {"1 31/12/2024=167", "2 30/01/2025=166"}},
        {"dezembro para janeiro", "V", {variavel(7, 100)}, "28/12/2024", 5000, {"1 04/01/2025=5000"}},
        {"29 de fevereiro bissexto", "V", {variavel(1, 100)}, "28/02/2024", 100, {"1 29/02/2024=100"}},
        {"dia da semana: sexta", "V", {variavel(0, 100, 6)}, "10/01/2025", 100, {"1 10/01/2025=100"}},
        {"dia da semana: domingo seguinte", "V", {variavel(0, 100, 1)}, "10/01/2025", 100, {"1 12/01/2025=100"}},
        {"data fixa da parcela", "V", {variavel(30, 100, 0, "20/12/2024")}, "01/12/2024", 100, {"1 20/12/2024=100"}},
        {"dia 10 ainda no mes", "F", {diaFixo(10, 100)}, "05/03/2025", 100, {"1 10/03/2025=100"}},
        {"dia 10 ja passou", "F", {diaFixo(10, 100)}, "11/03/2025", 100, {"1 10/04/2025=100"}},
        {"dia 31 em abril", "F", {diaFixo(31, 100)}, "02/04/2025", 100, {"1 30/04/2025=100"}},
        {"dia 30 em fevereiro comum", "F", {diaFixo(30, 100)}, "01/02/2025", 100, {"1 28/02/2025=100"}},
        {"dia 30 em fevereiro bissexto", "F", {diaFixo(30, 100)}, "01/02/2024", 100, {"1 29/02/2024=100"}},
        {"limite de dias empurra", "F", {diaFixo(10, 100, 5)}, "06/12/2024", 100, {"1 10/01/2025=100"}},
        {"dias 10 e 25 ordenados", "F", {diaFixo(25, 50), diaFixo(10, 50)}, "15/05/2025", 1001,
         {"1 25/05/2025=501", "2 10/06/2025=500"}},
        {"periodo: primeiro dia", "D", quinzenal, "01/07/2025", 100, {"1 25/07/2025=100"}},
        {"periodo: borda 15", "D", quinzenal, "15/07/2025", 100, {"1 25/07/2025=100"}},
        {"periodo: borda 16", "D", quinzenal, "16/07/2025", 100, {"1 10/08/2025=100"}},
        {"periodo: dezembro para janeiro", "D", quinzenal, "31/12/2025", 100, {"1 10/01/2026=100"}},
        {"99 no mes seguinte curto", "D", ultimoDia, "31/01/2025", 100, {"1 28/02/2025=100"}},
        {"99 em fevereiro bissexto", "D", ultimoDia, "15/01/2024", 100, {"1 29/02/2024=100"}},
        {"31 em mes de 30", "D", curtos, "10/10/2025", 100, {"1 30/11/2025=100"}},
        {"fim de fevereiro comum no primeiro periodo", "D", curtos, "28/02/2025", 100, {"1 31/03/2025=100"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Simulacao s = simulaVencimentos(QString::fromLatin1(c.tipo), c.regras, d(c.emissao), c.centavos);
        EXPECT_EQ(texto(s), c.esperado);
        EXPECT_TRUE(s.aviso.isEmpty()) << s.aviso.toStdString();
        // Whatever the rounding, the cents of a complete condition add up to the invoice exactly.
        qint64 soma = 0;
        for (const Vencimento& v : s.vencimentos)
            soma += v.centavos;
        EXPECT_EQ(soma, c.centavos);
    }
}

TEST(SimulaVencimentos, WhatCannotBeComputedIsSaid)
{
    // Day 20 lies outside the only period, 1 to 15, so there is no date to list and the notice
    // names the day.
    const Simulacao semPeriodo =
        simulaVencimentos(QStringLiteral("D"), {periodo("1", "15", "25", "A")}, d("20/03/2025"), 100);
    EXPECT_TRUE(semPeriodo.vencimentos.isEmpty());
    EXPECT_EQ(semPeriodo.aviso, QStringLiteral("Nenhum período de faturamento da condição vale para o dia 20."));

    // Half of 1000 is listed as 500. The last installment does not absorb the rest here, because
    // the percentages themselves are incomplete.
    const Simulacao incompleta = simulaVencimentos(QStringLiteral("V"), {variavel(30, 50)}, d("20/03/2025"), 1000);
    EXPECT_EQ(texto(incompleta), QStringList{"1 19/04/2025=500"});
    // Only the start is compared, since the decimals that follow depend on the global format
    // settings, which this test does not set.
    EXPECT_TRUE(incompleta.aviso.startsWith(QStringLiteral("As parcelas somam 50"))) << incompleta.aviso.toStdString();

    EXPECT_EQ(simulaVencimentos(QStringLiteral("V"), {}, d("20/03/2025"), 1000).aviso,
              QStringLiteral("A condição não tem parcelas."));
}

// 3 x 33,333 % is 99,999 %: the cent the invoice lacks is said, with the percentage as stored,
// never passed over as a total of 100,00 %.
TEST(SimulaVencimentos, AnIncompleteTotalIsSaidWithItsStoredDecimals)
{
    // The notice is written with the global separators, so they are fixed for the test and
    // restored at its end.
    const vorne::FormatSettings antes = vorne::formatSettings();
    vorne::formatSettings().decimalSeparator = u',';
    vorne::formatSettings().thousandSeparator = u'.';
    // Each share of 100000 is 33333, 99999 in all. The missing cent is reported and not added to
    // the last installment.
    const Simulacao s = simulaVencimentos(QStringLiteral("V"), {variavel(30, 33.333), variavel(60, 33.333), variavel(90, 33.333)},
                                          d("10/01/2025"), 100000);
    EXPECT_EQ(texto(s), (QStringList{"1 09/02/2025=33333", "2 11/03/2025=33333", "3 10/04/2025=33333"}));
    EXPECT_EQ(s.aviso, QStringLiteral("As parcelas somam 99,999 %: os valores não completam o total."));

    // These percentages do reach 100. The last share alone would round from 33333.4 to 33333, but
    // as the remainder it is 33334.
    const Simulacao completa = simulaVencimentos(
        QStringLiteral("V"), {variavel(30, 33.3333), variavel(60, 33.3333), variavel(90, 33.3334)}, d("10/01/2025"), 100000);
    EXPECT_EQ(texto(completa), (QStringList{"1 09/02/2025=33333", "2 11/03/2025=33333", "3 10/04/2025=33334"}));
    EXPECT_TRUE(completa.aviso.isEmpty()) << completa.aviso.toStdString();
    vorne::formatSettings() = antes;
}

// A fixed date already past on the issue day is no due date of this invoice: nothing is listed
// and the reason is said, as for a billing period that does not hold the issue day.
TEST(SimulaVencimentos, AFixedDateBeforeTheIssueIsNoDueDate)
{
    // The first installment would be due on the issue day itself, which is valid, yet one past
    // date empties the whole list.
    const Simulacao s = simulaVencimentos(QStringLiteral("V"), {variavel(0, 50), variavel(30, 50, 0, "01/01/2020")},
                                          d("17/12/2026"), 100000);
    EXPECT_TRUE(s.vencimentos.isEmpty());
    EXPECT_EQ(s.aviso, QStringLiteral("A parcela com data fixa 01/01/2020 vence antes da emissão (17/12/2026): a condição "
                                      "não vale para esta data de emissão."));
    // The limit is inclusive: a fixed date equal to the issue day is still a due date, and it
    // replaces the 30 days.
    EXPECT_EQ(texto(simulaVencimentos(QStringLiteral("V"), {variavel(30, 100, 0, "17/12/2026")}, d("17/12/2026"), 100)),
              QStringList{"1 17/12/2026=100"});
}

} // namespace
} // namespace pagamento_test
