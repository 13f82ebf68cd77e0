/*
 * Builds the sample listing the report tests share and finds the ink on rendered pages. The
 * constructor fills a record source, connects it to the report and adds the bands; a test may then
 * change the report before calling layout(). Positions and heights are fixed, so tests can compute
 * page counts and pixel positions from them.
 */
#include "ReportFixture.h"

#include "report/ReportShape.h"
#include "report/ReportTextItem.h"

namespace vorne::report::testing {

Listing::Listing(int rows)
    : source(std::make_unique<MemoryRecordSource>(QList<MemoryRecordSource::Field>{
          {QStringLiteral("CODIGO"), Qt::AlignRight}, {QStringLiteral("DESCRICAO"), Qt::AlignLeft}}))
{
    for (int row = 1; row <= rows; ++row)
        source->appendRow({QString::number(row), QStringLiteral("Condição %1").arg(row)});
    // The report gets a plain pointer and the listing keeps ownership. `source` is declared before
    // `report`, so it is destroyed after it.
    report.setRecordSource(source.get());
    report.setPrintTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

    ReportBand& header = report.addBand(BandType::PageHeader, QStringLiteral("QRBand2"), kHeaderHeight);
    auto& title = header.addItem<ReportLabel>(QStringLiteral("QRLabel1"), QStringLiteral("Título do Relatório"));
    title.setGeometry(QRectF(400, 8, 200, 24));
    title.setAlignment(Qt::AlignRight);
    title.setAlignToBand(true);

    ReportBand& columns = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"),
                                         kColumnHeaderHeight);
    columns.setColor(Qt::lightGray);
    auto& caption = columns.addItem<ReportLabel>(QStringLiteral("QRLabel7"), QStringLiteral("Código"));
    caption.setGeometry(QRectF(1, 2, 60, 14));
    caption.setAutoSize(false);

    ReportBand& detail = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), kDetailHeight);
    auto& code = detail.addItem<ReportDataText>(QStringLiteral("QRDBText1"), QStringLiteral("CODIGO"));
    // The item sets no alignment; Qt::AlignRight stands on the CODIGO field, and the render test
    // expects the digits to end at 1 + 60 = 61.
    code.setGeometry(QRectF(1, 0, 60, 14));
    code.setAutoSize(false);
    auto& description = detail.addItem<ReportDataText>(QStringLiteral("QRDBText2"), QStringLiteral("DESCRICAO"));
    description.setGeometry(QRectF(71, 0, 200, 14));
    description.setAutoSize(false);

    ReportBand& footer = report.addBand(BandType::PageFooter, QStringLiteral("QRBand4"), kFooterHeight);
    auto& line = footer.addItem<ReportShape>(QStringLiteral("ShapeRodape"), ReportShape::Kind::HorizontalLine);
    line.setGeometry(QRectF(0, 0, 718, 3));
    auto& page = footer.addItem<ReportSysData>(QStringLiteral("QRSysData2"), ReportSysData::Kind::PageNumberOfCount);
    page.setGeometry(QRectF(600, 10, 100, 16));
    page.setAlignment(Qt::AlignRight);
    page.setPrefix(QStringLiteral("Página: "));
}

QRect inkBounds(const QImage& image, const QRect& region)
{
    QRect bounds;
    // Clipping keeps pixel() within the image; if nothing is left, the loops do not run and the
    // result is empty.
    const QRect area = region & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Light gray has a gray value of 192, so the column header's background does not count
            // as ink.
            if (qGray(image.pixel(x, y)) < 160)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace vorne::report::testing
