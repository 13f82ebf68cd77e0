#include "FreightFixture.h"

#include <algorithm>

#include "core/FormatSettings.h"
#include "freight_print/FreightPrint.h"
#include "freight_print/OstrevinLayout.h"
#include "print/TextGridRenderer.h"

using namespace vorne::freight_print;
using vorne::framework::FreightBillScreen;
using namespace vorne::freight_print::test;
using vorne::print::TextGridRenderer;

// Every bill on both forms, compared with the expected grids (one page per bill, in list order).
TEST_F(FreightTest, BothFormsPutEveryValueWhereTheFormHasIt)
{
    const struct {
        const char* file;
        void (*print)(FreightBillScreen**, vorne::ui::Dialogs&);
    } layouts[] = {{"quelmar.txt", ImprimeFreteQuelmar}, {"ostrevin.txt", ImprimeFreteOstrevin}};
    for (const auto& layout : layouts) {
        screen->select({1501, 1502, 1503, 1504});
        dialogs.answer(vorne::ui::ModalResult::Yes); // the cancelled 1503 as well
        layout.print(&hostReference, dialogs);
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
    ImprimeFreteOstrevin(&hostReference, dialogs);
    const QStringList lines = TextGridRenderer::pageLines(screen->impressora.lastJob(),
                                                          screen->impressora.lastJob().pages.first());
    EXPECT_EQ(lines.at(19).mid(39, 17), QStringLiteral("0,00         0,00"));
    EXPECT_EQ(lines.at(19).mid(88, 6), QStringLiteral("178.94"));
}

// Values as long as their columns hold: each is cut at its box of the form, so no text touches its
// neighbour on the line (a blank column between them at least), and each cut is counted for the
// run's summary with the part left out.
TEST_F(FreightTest, EveryFieldIsCutAtItsBoxAndCounted)
{
    const QString nome = QStringLiteral("Cooperativa Agroindustrial dos Produtores do Vale do Taquari");
    const QString endereco = QStringLiteral("Rodovia RS-130, km 47, Linha Santa Rita, Acesso Norte nº 150");
    ASSERT_EQ(nome.size(), 60);
    ASSERT_EQ(endereco.size(), 60);
    connection->exec(QStringLiteral("UPDATE VORNE_VEN.ENTIDADE SET NOME = '%1' WHERE CODIGO_ENTIDADE = 1").arg(nome));
    connection->exec(QStringLiteral("UPDATE VORNE_FIS.CONHECIMENTO_FRETE SET ENDERECO_DESTINATARIO = '%1' "
                                    "WHERE NUMERO_CTRC = 1501").arg(endereco));
    screen->fretes.close();
    screen->fretes.open();
    const struct {
        const char* name;
        void (*print)(FreightBillScreen**, vorne::ui::Dialogs&);
        QStringList leftOut;
    } layouts[] = {
        // 37 characters at 10 cpi from column 11 to the sender's box end at 74.
        {"Quelmar", ImprimeFreteQuelmar, {nome.mid(37), endereco.mid(37)}},
        // Condensed: the receiver's address box 81..135; the cargo ends before the quantity.
        {"Ostrevin", ImprimeFreteOstrevin, {endereco.mid(55), QStringLiteral("a")}},
    };
    for (const auto& layout : layouts) {
        screen->select({1501});
        layout.print(&hostReference, dialogs);
        const auto& job = screen->impressora.lastJob();
        ASSERT_EQ(job.pages.size(), 1) << layout.name;
        QStringList leftOut;
        for (const auto& cut : job.cut)
            leftOut << cut.text;
        EXPECT_EQ(leftOut, layout.leftOut) << layout.name;
        QList<vorne::print::PrintItem> items = job.pages.first().items;
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return std::pair(a.line, a.x) < std::pair(b.line, b.x);
        });
        for (int i = 1; i < items.size(); ++i) {
            if (items[i].line == items[i - 1].line) {
                EXPECT_GE(items[i].x - (items[i - 1].x + items[i - 1].widthDots()), job.columnDots())
                    << layout.name << ": \"" << items[i - 1].text.toStdString() << "\" touches \""
                    << items[i].text.toStdString() << "\" on line " << items[i].line;
            }
        }
    }
}
