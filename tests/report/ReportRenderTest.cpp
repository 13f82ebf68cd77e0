// Painting: where ink lands on a rendered page, and the PDF a report writes.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ReportFixture.h"
#include "core/Exception.h"
#include "report/ReportImage.h"
#include "report/ReportShape.h"
#include "report/ReportTextItem.h"

using namespace vorne::report;
using namespace vorne::report::testing;

namespace {

// Page pixels of the band of `type` on the first page.
QRect bandRect(const ReportDocument& document, BandType type)
{
    // The first match wins, so for the detail band this is the first row. toAlignedRect() rounds
    // outwards to whole pixels, and a missing band gives an empty rectangle.
    for (const PlacedBand& placed : document.page(0)) {
        if (placed.band->type() == type)
            return placed.rect.toAlignedRect();
    }
    return {};
}

// What the tests read back from a PDF file; the box sizes are in points, 72 to the inch.
struct PdfFacts {
    int pages = 0;
    QList<QSizeF> mediaBoxes;
};

PdfFacts readPdf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so binary parts of the file cannot upset the
    // search.
    const QString text = QString::fromLatin1(file.readAll());
    PdfFacts facts;
    // The [^s] leaves out /Type /Pages, the node of the page tree, which is not a page itself.
    facts.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
    for (auto match = box.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        facts.mediaBoxes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return facts;
}

} // namespace

TEST(ReportRender, ItemsLandWhereDesigned)
{
    Listing listing(3);
    // The box is added to the band before layout(), since the document holds what was placed at
    // that moment.
    ReportBand& detail = *listing.report.band(BandType::Detail);
    auto& box = detail.addItem<ReportShape>(QStringLiteral("Box"), ReportShape::Kind::Rectangle);
    box.setGeometry(QRectF(400, 0, 40, 14));
    box.setFill(Qt::black);
    const ReportDocument document = listing.report.layout();
    const QImage page = document.renderPage(0);
    const QRect area = listing.report.pageSetup().printableRectPx().toAlignedRect();

    // First detail line: the box fills exactly its item; the right-aligned code ends at its item's
    // right edge, the description starts at its left edge.
    const QRect line = bandRect(document, BandType::Detail);
    // The region leaves 20 pixels to the left of the box and 40 to the right, so ink outside the
    // item would be noticed. The description ends at 271 and does not reach it.
    const QRect boxInk = inkBounds(page, QRect(line.left() + 380, line.top(), 100, 14));
    EXPECT_NEAR(boxInk.left(), area.left() + 400, 1);
    // The box covers 400 up to 440, and QRect's right() is the last pixel inside, hence 439.
    EXPECT_NEAR(boxInk.right(), area.left() + 439, 1);
    const QRect codeInk = inkBounds(page, QRect(line.left(), line.top(), 70, 14));
    // An empty rectangle would make the checks of its edges meaningless.
    ASSERT_FALSE(codeInk.isEmpty());
    // The first row's code is a single digit; aligned left it would start near 1, not beyond 40.
    EXPECT_GT(codeInk.left(), line.left() + 40);
    EXPECT_NEAR(codeInk.right(), line.left() + 61, 2);
    // Starting at 65, between the code's end at 61 and the description's start at 71, keeps the
    // digits out.
    const QRect descriptionInk = inkBounds(page, QRect(line.left() + 65, line.top(), 250, 14));
    EXPECT_NEAR(descriptionInk.left(), line.left() + 71, 2);

    // The title is right-aligned to the band whatever its designed position.
    const QRect header = bandRect(document, BandType::PageHeader);
    const QRect titleInk = inkBounds(page, header);
    EXPECT_NEAR(titleInk.right(), header.right(), 3);
    EXPECT_GT(titleInk.left(), header.center().x());

    // The footer line runs along the band's top; the page number sits right-aligned at 700.
    const QRect footer = bandRect(document, BandType::PageFooter);
    const QRect lineInk = inkBounds(page, QRect(footer.left(), footer.top(), footer.width(), 3));
    EXPECT_NEAR(lineInk.left(), footer.left(), 1);
    EXPECT_NEAR(lineInk.width(), 718, 2);
    // Starts 5 pixels down to leave out the line above the page number.
    const QRect numberInk = inkBounds(page, QRect(footer.left(), footer.top() + 5, footer.width(), 28));
    EXPECT_NEAR(numberInk.right(), footer.left() + 700, 2);
    EXPECT_GT(numberInk.left(), footer.left() + 600);
}

TEST(ReportRender, ZoomScalesPagesAndInk)
{
    Listing listing(1);
    const ReportDocument document = listing.report.layout();
    const QImage normal = document.renderPage(0, 1.0);
    const QImage doubled = document.renderPage(0, 2.0);
    EXPECT_EQ(normal.size(), QSize(794, 1123));
    // The size is scaled before it is rounded: 2 x 793.7 = 1587.4 gives 1587, not twice the
    // rounded 794. The ink is compared with a tolerance for the same reason.
    EXPECT_EQ(doubled.size(), QSize(1587, 2245));
    const QRect a = inkBounds(normal, normal.rect());
    const QRect b = inkBounds(doubled, doubled.rect());
    EXPECT_NEAR(b.left(), 2 * a.left(), 2);
    EXPECT_NEAR(b.right(), 2 * a.right(), 3);
    EXPECT_NEAR(b.bottom(), 2 * a.bottom(), 3);
}

TEST(ReportRender, LandscapePageIsWideAndFooterFollowsTheBottom)
{
    Listing listing(1);
    listing.report.pageSetup().setOrientation(QPageLayout::Landscape);
    const ReportDocument document = listing.report.layout();
    const QImage page = document.renderPage(0);
    EXPECT_EQ(page.size(), QSize(1123, 794));
    const QRect footer = bandRect(document, BandType::PageFooter);
    // The bottom margin of 10 mm is 37.8 pixels, so the footer ends about 38 above the page's end.
    EXPECT_NEAR(footer.bottom(), 794 - 38, 1);
    EXPECT_FALSE(inkBounds(page, footer).isEmpty());
    // The title follows the band's right edge, now 329 pixels further right.
    const QRect titleInk = inkBounds(page, bandRect(document, BandType::PageHeader));
    EXPECT_NEAR(titleInk.right(), 38 + 1047, 3);
}

TEST(ReportRender, StretchedPictureFillsItsItem)
{
    Report report;
    // This report has no record source, so without the option there would be no page to render.
    report.setPrintIfEmpty(true);
    ReportBand& header = report.addBand(BandType::PageHeader, QStringLiteral("QRBand2"), 56);
    auto& logo = header.addItem<ReportImage>(QStringLiteral("QRImage1"));
    logo.setGeometry(QRectF(0, 4, 146, 47));
    logo.setStretch(true);
    // A square picture shows that stretching fills the item's 146 x 47 without keeping
    // proportions. Dark blue is dark enough to count as ink.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    logo.setImage(picture);
    const QImage page = report.layout().renderPage(0);
    const QRect ink = inkBounds(page, QRect(0, 0, 400, 120));
    // The margin of 37.8 pixels gives the left edge at 38, and with the item's offset of 4 the top
    // at 42.
    EXPECT_NEAR(ink.left(), 38, 1);
    EXPECT_NEAR(ink.top(), 42, 1);
    EXPECT_NEAR(ink.width(), 146, 2);
    EXPECT_NEAR(ink.height(), 47, 2);

    // Without a picture (a company without a logo) the header prints empty.
    logo.setImage({});
    // The report is laid out again because an earlier document keeps the content it was placed
    // with.
    EXPECT_TRUE(inkBounds(report.layout().renderPage(0), QRect(0, 0, 400, 120)).isEmpty());
}

TEST(ReportPdf, PageCountAndOrientation)
{
    QTemporaryDir dir;
    struct Case {
        int rows;
        QPageLayout::Orientation orientation;
        int pages;
        QSizeF points;
    };
    // In landscape 43 rows fit on a page, so 100 rows make 43 + 43 + 14 on three pages. A4 is 595
    // x 842 points.
    const Case cases[] = {
        {100, QPageLayout::Portrait, 2, {595, 842}},
        {100, QPageLayout::Landscape, 3, {842, 595}},
    };
    for (const Case& c : cases) {
        Listing listing(c.rows);
        listing.report.pageSetup().setOrientation(c.orientation);
        // The orientation's number in the name gives each case its own file.
        const QString path = dir.filePath(QStringLiteral("listagem-%1.pdf").arg(int(c.orientation)));
        listing.report.layout().exportPdf(path);
        const PdfFacts facts = readPdf(path);
        EXPECT_EQ(facts.pages, c.pages);
        ASSERT_FALSE(facts.mediaBoxes.isEmpty());
        for (const QSizeF& box : facts.mediaBoxes) {
            EXPECT_NEAR(box.width(), c.points.width(), 1);
            EXPECT_NEAR(box.height(), c.points.height(), 1);
        }
    }
}

TEST(ReportPdf, PrinterGetsEveryPageInTheReportsOrientation)
{
    // A PDF-file printer stands in for a real one: same painting path, checkable output.
    QTemporaryDir dir;
    Listing listing(50);
    listing.report.pageSetup().setOrientation(QPageLayout::Landscape);
    // The printer is not told the orientation here; the page width of 842 points shows that
    // print() takes it from the report. The 50 rows split into 43 and 7.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("impressora.pdf")));
    listing.report.layout().print(printer);
    const PdfFacts facts = readPdf(printer.outputFileName());
    EXPECT_EQ(facts.pages, 2);
    ASSERT_FALSE(facts.mediaBoxes.isEmpty());
    EXPECT_NEAR(facts.mediaBoxes.front().width(), 842, 1);
}

TEST(ReportPdf, FailuresAreReported)
{
    QTemporaryDir dir;
    Listing empty(0);
    // A document without pages is refused, and no file may be left behind.
    EXPECT_THROW(empty.report.layout().exportPdf(dir.filePath(QStringLiteral("vazio.pdf"))), vorne::Exception);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("vazio.pdf"))));
    Listing listing(1);
    // Missing folders are not created on the way; the export throws instead.
    EXPECT_THROW(listing.report.layout().exportPdf(dir.filePath(QStringLiteral("nao/existe/x.pdf"))),
                 vorne::Exception);
}
