/*
 * Builds a paged document from bands and a record source. layout runs the cursor once through the
 * source and drives a Paginator, which tracks the position on the page and the space held back for
 * footers. For each band the beforePrint hook runs first, then the items are captured, measured
 * and placed, so the hook can still change what prints. Headers, titles and footers are placed
 * without a fit test; details and summaries go through flow, which breaks pages.
 */
#include "report/Report.h"

#include <algorithm>

#include "report/RecordSource.h"

namespace vorne::report {

ReportBand& Report::addBand(BandType type, QString name, qreal height)
{
    m_bands.push_back(std::make_unique<ReportBand>(type, std::move(name), height));
    // Each band has its own allocation, so this reference stays valid when later bands grow the
    // list.
    return *m_bands.back();
}

ReportBand* Report::band(const QString& name) const
{
    for (const auto& band : m_bands) {
        if (band->name() == name)
            return band.get();
    }
    return nullptr;
}

ReportBand* Report::band(BandType type) const
{
    for (const auto& band : m_bands) {
        if (band->type() == type)
            return band.get();
    }
    return nullptr;
}

namespace {

// Places bands on the pages of one document, top to bottom, keeping room for the page footers.
class Paginator {
public:
    Paginator(const Report& report, ReportDocument& document)
        : m_report(report), m_document(document), m_area(report.pageSetup().printableRectPx())
    {
        for (const ReportBand* footer : enabled(BandType::PageFooter))
            m_footerHeight += footer->height();
    }

    void startPage()
    {
        const bool first = m_document.pageCount() == 0;
        m_document.addPage();
        m_y = m_area.top();
        m_flowed = false;
        if (!first || m_report.firstPageHeader())
            placeAll(BandType::PageHeader);
        if (first)
            placeAll(BandType::Title);
        placeAll(BandType::ColumnHeader);
    }

    // Detail and summary bands: they move to a new page when they do not fit.
    void flow(BandType type)
    {
        for (ReportBand* band : enabled(type)) {
            prepare(*band);
            // Captured before a possible page break, while the cursor is on this record; the new
            // page's headers then read the same record.
            std::vector<PlacedItem> items = band->capture(m_report.recordSource());
            qreal height = band->heightFor(items);
            // With the body ending at 1000, a band of 50 at 980 would reach 1030 and goes to a new
            // page. Nothing breaks before a first band has flowed, or a band too tall for any page
            // would leave a page without a body ahead of it.
            if (m_flowed && m_y + height > bodyBottom()) {
                finishPage(false);
                startPage();
            }
            height = std::min(height, std::max<qreal>(bodyBottom() - m_y, 0));
            place(*band, std::move(items), height);
            m_flowed = true;
        }
    }

    void finishPage(bool last)
    {
        if (last && !m_report.lastPageFooter())
            return;
        m_y = bodyBottom();
        placeAll(BandType::PageFooter);
    }

private:
    std::vector<ReportBand*> enabled(BandType type) const
    {
        std::vector<ReportBand*> bands;
        for (const auto& band : m_report.bands()) {
            if (band->type() == type && band->isEnabled())
                bands.push_back(band.get());
        }
        return bands;
    }

    static void prepare(ReportBand& band)
    {
        if (band.beforePrint)
            band.beforePrint(band);
    }

    void placeAll(BandType type)
    {
        for (ReportBand* band : enabled(type)) {
            prepare(*band);
            std::vector<PlacedItem> items = band->capture(m_report.recordSource());
            // A footer keeps its set height, because that is what the constructor reserved; the
            // other bands grow with their items.
            const qreal height = type == BandType::PageFooter ? band->height() : band->heightFor(items);
            place(*band, std::move(items), height);
        }
    }

    void place(const ReportBand& band, std::vector<PlacedItem> items, qreal height)
    {
        // The entry gets the band's address, not a copy, so the band must live as long as the
        // document uses it.
        m_document.place({&band, QRectF(m_area.left(), m_y, m_area.width(), height), std::move(items)});
        m_y += height;
    }

    qreal bodyBottom() const { return m_area.bottom() - m_footerHeight; }

    const Report& m_report;
    ReportDocument& m_document;
    QRectF m_area;
    qreal m_footerHeight = 0;
    qreal m_y = 0;
    bool m_flowed = false;
};

} // namespace

ReportDocument Report::layout()
{
    // Comes first so that the hook can still change the page setup, the source and the options
    // read below.
    if (beforePrint)
        beforePrint(*this);
    ReportDocument document(m_setup, m_printTime.isValid() ? m_printTime : QDateTime::currentDateTime());

    // Rewinds the source, which an earlier layout leaves at its end.
    if (m_source)
        m_source->first();
    const bool hasRecords = m_source && !m_source->eof();
    if (!hasRecords && !m_printIfEmpty)
        return document;

    Paginator paginator(*this, document);
    paginator.startPage();
    for (; hasRecords && !m_source->eof(); m_source->next())
        paginator.flow(BandType::Detail);
    paginator.flow(BandType::Summary);
    paginator.finishPage(true);
    return document;
}

} // namespace vorne::report
