#include "FreightFixture.h"

#include "core/Exception.h"
#include "freight_print/FreightPrint.h"
#include "print/TextGridRenderer.h"

using namespace vorne::freight_print;
using vorne::framework::FreightBillScreen;
using namespace vorne::freight_print::test;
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
        if (c.selection.contains(1503))
            dialogs.answer(vorne::ui::ModalResult::Yes); // cancelled, printed all the same
        const int opens = screen->listOpens;
        ImprimeFreteOstrevin(&hostReference, dialogs);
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
        void (*print)(FreightBillScreen**, vorne::ui::Dialogs&);
        int failingStatement; // the second bill's first statement
    } cases[] = {
        {"Quelmar: rural sender's property", ImprimeFreteQuelmar, 1},
        {"Ostrevin: payment kind", ImprimeFreteOstrevin, 2},
    };
    for (const auto& c : cases) {
        screen->select({1501, 1502, 1503});
        dialogs.answer(vorne::ui::ModalResult::Yes);
        const int opens = screen->listOpens;
        connection->failStatement(c.failingStatement);
        EXPECT_THROW(c.print(&hostReference, dialogs), vorne::db::DatabaseError) << c.name;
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
    ImprimeFreteQuelmar(&hostReference, dialogs);
    EXPECT_EQ(screen->impressora.lastJob().pages.size(), 1);
    EXPECT_TRUE(screen->listed().isEmpty());
}

// Output failing at close (unwritable file): the list is still refreshed and the error reported.
TEST_F(FreightTest, OutputFailureStillRefreshesTheList)
{
    screen->impressora.setOutput(vorne::print::OutputKind::Text, QStringLiteral("/nonexistent/dir/fretes.txt"));
    screen->select({1501});
    const int opens = screen->listOpens;
    EXPECT_THROW(ImprimeFreteQuelmar(&hostReference, dialogs), vorne::Exception);
    EXPECT_FALSE(screen->impressora.isJobOpen());
    EXPECT_EQ(screen->listOpens, opens + 1);
}

TEST_F(FreightTest, EmptyHostReferenceIsRefused)
{
    FreightBillScreen* empty = nullptr;
    try {
        ImprimeFreteQuelmar(&empty, dialogs);
        FAIL() << "no error";
    } catch (const vorne::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A tela de conhecimentos de frete não está aberta."));
    }
}

// A cancelled bill among the selected is named before anything prints; the user prints it too,
// leaves it out or gives the run up, and the job counts what did not print.
TEST_F(FreightTest, CancelledBillIsNamedAndTheUserChooses)
{
    const struct {
        vorne::ui::ModalResult answer;
        QStringList printed;
        int skipped, cancelled;
    } cases[] = {
        {vorne::ui::ModalResult::Yes, {"001501", "001503", "001504"}, 0, 0},
        {vorne::ui::ModalResult::No, {"001501", "001504"}, 1, 0},
        {vorne::ui::ModalResult::Cancel, {}, 0, 3},
    };
    for (const auto& c : cases) {
        screen->select({1504, 1503, 1501});
        const std::size_t before = dialogs.shown().size();
        dialogs.answer(c.answer);
        const int opens = screen->listOpens;
        ImprimeFreteOstrevin(&hostReference, dialogs);
        ASSERT_EQ(dialogs.shown().size(), before + 1) << int(c.answer);
        const auto& asked = dialogs.shown().back();
        EXPECT_EQ(asked.buttons, vorne::ui::MessageButtons::YesNoCancel);
        EXPECT_TRUE(asked.text.startsWith(QString::fromUtf8("O conhecimento 1503 está cancelado.\n\n")))
            << asked.text.toStdString();
        const auto& job = screen->impressora.lastJob();
        EXPECT_EQ(printedNumbers(job), c.printed) << int(c.answer);
        EXPECT_EQ(job.skipped, c.skipped) << int(c.answer);
        EXPECT_EQ(job.cancelled, c.cancelled) << int(c.answer);
        EXPECT_EQ(screen->listOpens, opens + 1);
    }
    // Bills none of which is cancelled print without a question.
    screen->select({1501, 1502});
    ImprimeFreteQuelmar(&hostReference, dialogs);
    EXPECT_EQ(dialogs.shown().size(), 3u);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
}
