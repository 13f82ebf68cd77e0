#include "FreightFixture.h"

#include "FreightPrint.h"
#include "core/Exception.h"
#include "print/TextGridRenderer.h"

using namespace vorne::freight;
using namespace vorne::freight::test;
using vorne::print::TextGridRenderer;

namespace {

// The bill number the Ostrevin form prints on line 3 of each page.
QStringList printedNumbers(const vorne::print::PrintDocument& job)
{
    QStringList numbers;
    for (const auto& page : job.pages)
        numbers << TextGridRenderer::pageLines(job, page).at(2).trimmed();
    return numbers;
}

} // namespace

TEST_F(FreightTest, RunPrintsTheSelectionInListOrderAndRefreshesTheList)
{
    const struct {
        const char* name;
        QList<int> selection;
        QStringList printed;
    } cases[] = {
        {"nothing selected", {}, {}},
        {"one bill", {1503}, {"001503"}},
        {"three bills selected bottom-up", {1504, 1503, 1501}, {"001501", "001503", "001504"}},
    };
    for (const auto& c : cases) {
        screen->select(c.selection);
        const int opens = screen->listOpens;
        ImprimeFreteOstrevin(&hostReference);
        const auto& job = screen->impressora.lastJob();
        EXPECT_EQ(printedNumbers(job), c.printed) << c.name;
        EXPECT_FALSE(screen->impressora.isJobOpen()) << c.name;
        EXPECT_EQ(screen->listOpens, opens + 1) << c.name;
        // The job settings of the form stay on the component.
        EXPECT_EQ(screen->impressora.tamanhoQteLinhas(), 36);
        EXPECT_EQ(screen->impressora.tamanhoQteColunas(), 140);
        EXPECT_EQ(screen->impressora.fonteTamanhoPadrao(), vorne::print::Pitch::S17cpp);
    }
}

// The second bill's query fails: the first bill's page is output, no blank form follows it, the
// list is refreshed, and the database's error reaches the host.
TEST_F(FreightTest, FailingQueryOnTheSecondBillClosesTheJobWithTheFirstPage)
{
    const struct {
        const char* name;
        void (*print)(FreightBillScreen**);
        int failingStatement; // the second bill's first statement
    } cases[] = {
        {"Quelmar: rural sender's property", ImprimeFreteQuelmar, 1},
        {"Ostrevin: payment kind", ImprimeFreteOstrevin, 2},
    };
    for (const auto& c : cases) {
        screen->select({1501, 1502, 1503});
        const int opens = screen->listOpens;
        connection->failStatement(c.failingStatement);
        EXPECT_THROW(c.print(&hostReference), vorne::db::DatabaseError) << c.name;
        EXPECT_EQ(screen->impressora.lastJob().pages.size(), 1) << c.name;
        EXPECT_FALSE(screen->impressora.isJobOpen()) << c.name;
        EXPECT_EQ(screen->listOpens, opens + 1) << c.name;
        EXPECT_EQ(screen->listed().size(), 4) << c.name;
    }
}

TEST_F(FreightTest, RunWithAllSituationFiltersOffLeavesAnEmptyList)
{
    screen->select({1501});
    screen->pendentes = screen->impressos = screen->cancelados = false;
    ImprimeFreteQuelmar(&hostReference);
    EXPECT_EQ(screen->impressora.lastJob().pages.size(), 1);
    EXPECT_TRUE(screen->listed().isEmpty());
}

// Output failing at close (unwritable file): the list is still refreshed and the error reported.
TEST_F(FreightTest, OutputFailureStillRefreshesTheList)
{
    screen->impressora.setOutput(vorne::print::OutputKind::Text, QStringLiteral("/nonexistent/dir/fretes.txt"));
    screen->select({1501});
    const int opens = screen->listOpens;
    EXPECT_THROW(ImprimeFreteQuelmar(&hostReference), vorne::Exception);
    EXPECT_FALSE(screen->impressora.isJobOpen());
    EXPECT_EQ(screen->listOpens, opens + 1);
}

TEST_F(FreightTest, EmptyHostReferenceIsRefused)
{
    FreightBillScreen* empty = nullptr;
    try {
        ImprimeFreteQuelmar(&empty);
        FAIL() << "no error";
    } catch (const vorne::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A tela de conhecimentos de frete não está aberta."));
    }
}
