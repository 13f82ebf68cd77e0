#include "FreightFixture.h"

#include "FreightPrint.h"
#include "OstrevinLayout.h"
#include "core/FormatSettings.h"
#include "print/TextGridRenderer.h"

using namespace vorne::freight;
using namespace vorne::freight::test;
using vorne::print::TextGridRenderer;

// Every bill on both forms, compared with the expected grids (one page per bill, in list order).
TEST_F(FreightTest, BothFormsPutEveryValueWhereTheFormHasIt)
{
    const struct {
        const char* file;
        void (*print)(FreightBillScreen**);
    } layouts[] = {{"quelmar.txt", ImprimeFreteQuelmar}, {"ostrevin.txt", ImprimeFreteOstrevin}};
    for (const auto& layout : layouts) {
        screen->select({1501, 1502, 1503, 1504});
        layout.print(&hostReference);
        const auto& job = screen->impressora.lastJob();
        EXPECT_EQ(job.pages.size(), 4) << layout.file;
        EXPECT_TRUE(job.refused.isEmpty()) << layout.file;
        expectMatchesFile(TextGridRenderer::render(job), QString::fromLatin1(layout.file));
    }
}

TEST_F(FreightTest, PaymentKindIsTheReceivablesKindOrCash)
{
    const struct {
        double invoice;
        const char* kind;
    } cases[] = {
        {5001, "AV"}, // no receivable
        {5002, "CO"}, // two receivables of one kind
        {5003, "av"}, // kept as the database has it
        {5004, "AV"},
        {0, "AV"},    // no freight invoice
    };
    for (const auto& c : cases)
        EXPECT_EQ(OstrevinLayout::tipoPagamento(c.invoice), QString::fromLatin1(c.kind)) << c.invoice;
}

// The zero charges of the Ostrevin form are fixed texts: a point separator changes only the numbers.
TEST_F(FreightTest, OstrevinZeroChargesKeepTheirCommaWithAnyDecimalSeparator)
{
    vorne::formatSettings().decimalSeparator = u'.';
    screen->select({1501});
    ImprimeFreteOstrevin(&hostReference);
    const QStringList lines = TextGridRenderer::pageLines(screen->impressora.lastJob(),
                                                          screen->impressora.lastJob().pages.first());
    EXPECT_EQ(lines.at(19).mid(39, 17), QStringLiteral("0,00         0,00"));
    EXPECT_EQ(lines.at(19).mid(88, 6), QStringLiteral("178.94"));
}
