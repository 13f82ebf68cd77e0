/*
 * Checks how the freight bill screen cleans text of line breaks and how it turns its filters into
 * a list of bills. The query tests set the situation flags, company and period as plain members of
 * the screen, call AtualizaConsulta and read the resulting keys through listed().
 */
#include "FreightFixture.h"

#include "core/Exception.h"

using namespace vorne::freight_print;
using vorne::framework::FreightBillScreen;
using namespace vorne::freight_print::test;

// Each break character is replaced on its own, so the text keeps its length: "\r\n" becomes two
// blanks and "\r\n\r\n" four.
TEST(RemoveQuebraLinha, EachBreakBecomesOneBlank)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"linha 1\r\nlinha 2", "linha 1  linha 2"},
        {"a\nb\rc", "a b c"},
        {"\r\n\r\n", "    "},
        {"sem quebra", "sem quebra"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreightBillScreen::RemoveQuebraLinha(c.in), c.out) << c.in.toStdString();
}

TEST_F(FreightTest, AtualizaConsultaListsTheTickedSituationsOfTheCompanyAndPeriod)
{
    const struct {
        const char* name;
        bool pendentes, impressos, cancelados;
        QVariant empresa;
        QDate inicial, final_;
        QList<int> listed;
    } cases[] = {
        {"all situations", true, true, true, 1, {2024, 3, 1}, {2024, 4, 30}, {1501, 1502, 1503, 1504}},
        {"pending", true, false, false, 1, {2024, 3, 1}, {2024, 4, 30}, {1501, 1504}},
        {"printed", false, true, false, 1, {2024, 3, 1}, {2024, 4, 30}, {1502}},
        {"cancelled", false, false, true, 1, {2024, 3, 1}, {2024, 4, 30}, {1503}},
        {"no situation ticked", false, false, false, 1, {2024, 3, 1}, {2024, 4, 30}, {}},
        {"period ends on the issue date", true, true, true, 1, {2024, 3, 6}, {2024, 3, 7}, {1502, 1503}},
        {"other company, key as text", true, true, true, QString("2"), {2024, 3, 1}, {2024, 4, 30}, {1505}},
    };
    // The same screen serves each case, so all the filters are set again and the selection is
    // emptied to keep one case from leaking into the next. With no situation ticked the list must
    // be empty, not unfiltered.
    for (const auto& c : cases) {
        screen->pendentes = c.pendentes;
        screen->impressos = c.impressos;
        screen->cancelados = c.cancelados;
        screen->empresa = c.empresa;
        screen->dataInicial = c.inicial;
        screen->dataFinal = c.final_;
        screen->select({});
        screen->AtualizaConsulta();
        EXPECT_EQ(screen->listed(), c.listed) << c.name;
    }
}

TEST_F(FreightTest, AtualizaConsultaWithoutCompanyAsksForIt)
{
    screen->empresa = QVariant();
    try {
        screen->AtualizaConsulta();
        // Without this line a call that raised no error would pass the test unnoticed.
        FAIL() << "no error";
    } catch (const vorne::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Selecione a empresa dos conhecimentos de frete."));
    }
}
