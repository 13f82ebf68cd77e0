// Pagination: how bands flow over pages, what repeats on every page, options and stretching.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "core/Exception.h"
#include "report/ReportTextItem.h"

using namespace vorne::report;
using namespace vorne::report::testing;

namespace {

// `page` counts from 0, as in ReportDocument::page().
int countBands(const ReportDocument& document, int page, BandType type)
{
    int count = 0;
    for (const PlacedBand& placed : document.page(page))
        count += placed.band->type() == type ? 1 : 0;
    return count;
}

} // namespace

TEST(ReportPage, A4PixelsAndBandWidth)
{
    PageSetup setup;
    // At 96 pixels per inch, 210 mm / 25.4 x 96 = 793.7 and 297 mm gives 1122.5. The band width of
    // 718.1 is 190 mm, the page less 10 mm on either side.
    EXPECT_NEAR(setup.pageSizePx().width(), 793.7, 0.1);
    EXPECT_NEAR(setup.pageSizePx().height(), 1122.5, 0.1);
    Report report;
    EXPECT_NEAR(report.bandWidth(), 718.1, 0.1);
    report.pageSetup().setOrientation(QPageLayout::Landscape);
    // Turning landscape widens every band by 329 pixels (190 mm to 277 mm).
    EXPECT_NEAR(report.bandWidth(), 1046.9, 0.1);
    // 6.35 mm is a quarter inch, or 24 pixels, and 19.05 mm is 72 pixels. The page is still
    // landscape here, so its height is 793.7.
    report.pageSetup().setMarginsMm(QMarginsF(6.35, 6.35, 6.35, 19.05));
    EXPECT_NEAR(report.pageSetup().printableRectPx().height(), 793.7 - 24 - 72, 0.1);
}

TEST(ReportLayout, PageCountFollowsRows)
{
    // Portrait body: 1046.9 - 56 - 18 - 34 leaves room for 67 detail lines of 14; landscape 43.
    struct Case {
        int rows;
        QPageLayout::Orientation orientation;
        bool printIfEmpty;
        int pages;
    };
    // The row counts sit on both sides of each page limit: 938.9 / 14 = 67.06 gives 67 rows in
    // portrait, so 68 rows need a second page and 135 a third. Landscape has 610.1 / 14 = 43.6, so
    // 43 rows fit. Without rows there is no page unless printIfEmpty asks for one.
    const Case cases[] = {
        {0, QPageLayout::Portrait, false, 0},   {0, QPageLayout::Portrait, true, 1},
        {1, QPageLayout::Portrait, false, 1},   {67, QPageLayout::Portrait, false, 1},
        {68, QPageLayout::Portrait, false, 2},  {134, QPageLayout::Portrait, false, 2},
        {135, QPageLayout::Portrait, false, 3}, {43, QPageLayout::Landscape, false, 1},
        {44, QPageLayout::Landscape, false, 2},
    };
    for (const Case& c : cases) {
        Listing listing(c.rows);
        // Orientation and options are set before layout(), which turns the report into placed
        // pages.
        listing.report.pageSetup().setOrientation(c.orientation);
        listing.report.setPrintIfEmpty(c.printIfEmpty);
        const ReportDocument document = listing.report.layout();
        EXPECT_EQ(document.pageCount(), c.pages) << c.rows << " rows, landscape " << (c.orientation != 0);
    }
}

TEST(ReportLayout, HeadersAndFooterOnEveryPageAndEveryRowOnce)
{
    // 150 rows fill two pages of 67 and leave 16 for the third, so a first, a middle and a last
    // page are covered.
    Listing listing(150);
    const ReportDocument document = listing.report.layout();
    ASSERT_EQ(document.pageCount(), 3);
    const QRectF area = listing.report.pageSetup().printableRectPx();
    QStringList printed;
    for (int page = 0; page < document.pageCount(); ++page) {
        // A page holds its bands in print order, so the header comes first and the footer last,
        // although the footer stands at the bottom whatever the space above it.
        const auto& bands = document.page(page);
        EXPECT_EQ(bands.front().band->type(), BandType::PageHeader);
        EXPECT_DOUBLE_EQ(bands.front().rect.top(), area.top());
        EXPECT_EQ(countBands(document, page, BandType::ColumnHeader), 1);
        EXPECT_EQ(bands.back().band->type(), BandType::PageFooter);
        EXPECT_DOUBLE_EQ(bands.back().rect.bottom(), area.bottom());
        for (const PlacedBand& placed : bands) {
            if (placed.band->type() == BandType::Detail) {
                EXPECT_LE(placed.rect.bottom(), area.bottom() - kFooterHeight);
                // The first item of the detail band is the row number, which makes the collected
                // texts a record of the rows printed.
                printed << placed.items.front().content.text;
            }
        }
    }
    ASSERT_EQ(printed.size(), 150);
    EXPECT_EQ(printed.front(), "1");
    EXPECT_EQ(printed.back(), "150");
}

TEST(ReportLayout, FirstPageHeaderAndLastPageFooterOptions)
{
    struct Case {
        bool firstPageHeader;
        bool lastPageFooter;
        int headersOnFirst;
        int footersOnLast;
    };
    const Case cases[] = {{true, true, 1, 1}, {false, true, 0, 1}, {true, false, 1, 0}};
    for (const Case& c : cases) {
        // 100 rows take two pages with or without the header's 56 pixels on the first one, so page
        // 0 is the first and page 1 the last in all cases.
        Listing listing(100);
        listing.report.setFirstPageHeader(c.firstPageHeader);
        listing.report.setLastPageFooter(c.lastPageFooter);
        const ReportDocument document = listing.report.layout();
        ASSERT_EQ(document.pageCount(), 2);
        EXPECT_EQ(countBands(document, 0, BandType::PageHeader), c.headersOnFirst);
        EXPECT_EQ(countBands(document, 1, BandType::PageHeader), 1);
        EXPECT_EQ(countBands(document, 0, BandType::PageFooter), 1);
        EXPECT_EQ(countBands(document, 1, BandType::PageFooter), c.footersOnLast);
    }
}

TEST(ReportLayout, TitleOnFirstPageSummaryAfterLastRow)
{
    Listing listing(70);
    listing.report.addBand(BandType::Title, QStringLiteral("Title"), 30);
    // The summary is added after the footer band and still has to be printed before it: a band's
    // place follows from its type, not from the order of adding.
    ReportBand& summary = listing.report.addBand(BandType::Summary, QStringLiteral("Summary"), 20);
    const ReportDocument document = listing.report.layout();
    // The title takes room on the first page: 64 rows there instead of 67.
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(countBands(document, 0, BandType::Title), 1);
    EXPECT_EQ(countBands(document, 1, BandType::Title), 0);
    // 938.9 - 30 = 908.9 pixels hold 64 lines of 14, which leaves 6 rows for the second page.
    EXPECT_EQ(countBands(document, 0, BandType::Detail), 64);
    const auto& last = document.page(1);
    // The footer is the last band of the page, so the summary is the one before it.
    EXPECT_EQ(last[last.size() - 2].band, &summary);
}

TEST(ReportLayout, DisabledBandsAndItemsAreLeftOut)
{
    Listing listing(3);
    listing.report.band(BandType::ColumnHeader)->setEnabled(false);
    listing.report.band(BandType::Detail)->findItem(QStringLiteral("QRDBText1"))->setEnabled(false);
    const ReportDocument document = listing.report.layout();
    EXPECT_EQ(countBands(document, 0, BandType::ColumnHeader), 0);
    for (const PlacedBand& placed : document.page(0)) {
        if (placed.band->type() == BandType::Detail) {
            // Asserted, not expected, because front() on an empty list is undefined.
            ASSERT_EQ(placed.items.size(), 1u);
            EXPECT_EQ(placed.items.front().item->name(), "QRDBText2");
        }
    }
}

TEST(ReportLayout, BandContentIsCapturedWhenPlaced)
{
    // Regression: a caption changed before each page must not show its last value on every page.
    Listing listing(100);
    ReportBand* header = listing.report.band(BandType::PageHeader);
    int calls = 0;
    // The hook runs before the band is placed and may change its items. `calls` is captured by
    // reference and goes up by one per page, so "Parte 2" on the second page also shows that the
    // hook ran once for each.
    header->beforePrint = [&calls](ReportBand& band) {
        band.item<ReportLabel>(QStringLiteral("QRLabel1"))->setCaption(QStringLiteral("Parte %1").arg(++calls));
    };
    const ReportDocument document = listing.report.layout();
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.page(0).front().items.front().content.text, "Parte 1");
    EXPECT_EQ(document.page(1).front().items.front().content.text, "Parte 2");
}

TEST(ReportLayout, StretchingTextGrowsItsBand)
{
    // The second row is ten x, a space and then 589 x in one word, which cannot be broken at a
    // space. The third has 80 short words. The source is declared before the report that points to
    // it, so it outlives it.
    MemoryRecordSource source({{QStringLiteral("DESCRICAO_ERRO")}},
                              {{QStringLiteral("curta")}, {QString(600, QLatin1Char('x')).replace(10, 1, QStringLiteral(" "))},
                               {QStringLiteral("palavra ").repeated(80)}});
    Report report;
    report.setRecordSource(&source);
    ReportBand& detail = report.addBand(BandType::Detail, QStringLiteral("Detail"), 16);
    auto& memo = detail.addItem<ReportDataText>(QStringLiteral("Memo"), QStringLiteral("DESCRICAO_ERRO"));
    memo.setGeometry(QRectF(0, 0, 300, 16));
    memo.setWordWrap(true);
    memo.setStretch(true);
    const ReportDocument document = report.layout();
    const auto& bands = document.page(0);
    ASSERT_EQ(bands.size(), 3u);
    // The short text keeps the designed height; stretching only adds to it.
    EXPECT_DOUBLE_EQ(bands[0].rect.height(), 16);
    EXPECT_GT(bands[1].rect.height(), 16 * 5);  // one long word still wraps: nothing is cut
    EXPECT_GT(bands[2].rect.height(), 16 * 5);
    // The bands below move down by the growth, leaving no gap and no overlap.
    EXPECT_DOUBLE_EQ(bands[1].rect.top(), bands[0].rect.bottom());
    EXPECT_DOUBLE_EQ(bands[2].rect.top(), bands[1].rect.bottom());
}

TEST(ReportLayout, BandTallerThanThePageIsCutNotRepeatedForever)
{
    Listing listing(2);
    // A band of 5000 pixels does not fit on an empty page either, so moving it to the next page
    // would never end. Instead each of the two rows takes one page and is cut above the footer.
    listing.report.band(BandType::Detail)->setHeight(5000);
    const ReportDocument document = listing.report.layout();
    ASSERT_EQ(document.pageCount(), 2);
    const QRectF area = listing.report.pageSetup().printableRectPx();
    // Index 2 is the detail band, after the page header and the column header.
    EXPECT_DOUBLE_EQ(document.page(0)[2].rect.bottom(), area.bottom() - kFooterHeight);
}

TEST(ReportItems, SystemDataTexts)
{
    // The page number is printed as given, counted from 1. The hour, minute and second have one
    // digit each to show the leading zeros.
    const PageContext page{2, 5, QDateTime(QDate(2024, 12, 31), QTime(8, 5, 3))};
    struct Case {
        ReportSysData::Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {ReportSysData::Kind::Date, "Emissão: 31/12/2024"},
        {ReportSysData::Kind::Time, "Emissão: 08:05:03"},
        {ReportSysData::Kind::DateTime, "Emissão: 31/12/2024 08:05:03"},
        {ReportSysData::Kind::PageNumber, "Emissão: 2"},
        {ReportSysData::Kind::PageCount, "Emissão: 5"},
        {ReportSysData::Kind::PageNumberOfCount, "Emissão: 2 de 5"},
    };
    for (const Case& c : cases) {
        ReportSysData item(QStringLiteral("QRSysData1"), c.kind);
        item.setPrefix(QStringLiteral("Emissão: "));
        EXPECT_EQ(item.displayText({}, page), QString::fromUtf8(c.text));
    }
}

TEST(ReportItems, BandBookkeepingForListings)
{
    ReportBand band(BandType::Detail, QStringLiteral("DetailBand1"), 14);
    EXPECT_DOUBLE_EQ(band.itemsRight(), 0);
    auto& first = band.addItem<ReportDataText>(QStringLiteral("A"), QStringLiteral("A"));
    first.setGeometry(QRectF(1, 0, 100, 14));
    auto& second = band.addItem<ReportDataText>(QStringLiteral("B"), QStringLiteral("B"));
    second.setGeometry(QRectF(111, 0, 50, 14));
    // The right edge of B is 111 + 50 = 161; once B is removed, A's 1 + 100 = 101 remains. A band
    // without items gives 0.
    EXPECT_DOUBLE_EQ(band.itemsRight(), 161);
    band.removeItem(second);
    EXPECT_DOUBLE_EQ(band.itemsRight(), 101);
    EXPECT_EQ(band.findItem(QStringLiteral("B")), nullptr);
    EXPECT_EQ(band.item<ReportDataText>(QStringLiteral("A")), &first);
    // An item with this name exists but has another type, so the typed lookup gives null instead
    // of a wrong cast.
    EXPECT_EQ(band.item<ReportLabel>(QStringLiteral("A")), nullptr);
}

TEST(ReportRecords, MemorySourceRefusesBadInput)
{
    MemoryRecordSource source({{QStringLiteral("CODIGO"), Qt::AlignRight}});
    // Two values for one field are refused and nothing is stored: after the one good row below, a
    // single next() reaches the end.
    EXPECT_THROW(source.appendRow({QStringLiteral("1"), QStringLiteral("2")}), vorne::Exception);
    source.appendRow({QStringLiteral("1")});
    source.first();
    // Field names are found regardless of case, while an unknown name throws instead of giving an
    // empty text.
    EXPECT_EQ(source.fieldText(QStringLiteral("codigo")), "1");
    EXPECT_EQ(source.fieldAlignment(QStringLiteral("CODIGO")), Qt::AlignRight);
    EXPECT_THROW(source.fieldText(QStringLiteral("NOME")), vorne::Exception);
    source.next();
    EXPECT_TRUE(source.eof());
    // Past the last row there is no current record, so even a known field throws.
    EXPECT_THROW(source.fieldText(QStringLiteral("CODIGO")), vorne::Exception);
}
