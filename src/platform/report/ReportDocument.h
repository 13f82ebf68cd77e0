#pragma once
// A report laid out on pages: every band placed, every item's content read. Pages can then be
// painted in any order, to a PDF, a printer, or an image for the preview.
//
// The document points at the bands and items of the Report that laid it out: keep the report
// alive and unchanged while the document is used.
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <functional>
#include <vector>

#include "report/PageSetup.h"
#include "report/ReportBand.h"

class QPainter;
class QPrinter;

namespace vorne::report {

struct PlacedBand {
    const ReportBand* band;
    QRectF rect;  // page pixels
    std::vector<PlacedItem> items;
};

class ReportDocument {
public:
    ReportDocument() = default;
    ReportDocument(PageSetup setup, QDateTime printTime);

    const PageSetup& pageSetup() const { return m_setup; }
    QDateTime printTime() const { return m_printTime; }
    int pageCount() const { return int(m_pages.size()); }
    const std::vector<PlacedBand>& page(int index) const { return m_pages.at(std::size_t(index)); }

    void addPage() { m_pages.emplace_back(); }
    void place(PlacedBand band) { m_pages.back().push_back(std::move(band)); }

    // Paints a page on a painter whose coordinates are report pixels from the sheet's corner.
    void paintPage(QPainter& painter, int index) const;
    // The page on white, `zoom` device pixels per report pixel.
    QImage renderPage(int index, qreal zoom = 1.0) const;
    // Writes every page to a PDF file; throws when the file cannot be written or there is no page.
    void exportPdf(const QString& path) const;
    // Prints every page (the printer's page size and orientation are set from the report); throws
    // when there is no page or the printer fails.
    void print(QPrinter& printer) const;

private:
    void requirePages() const;
    void paintAll(QPainter& painter, const std::function<bool()>& newPage) const;

    PageSetup m_setup;
    QDateTime m_printTime;
    std::vector<std::vector<PlacedBand>> m_pages;
};

} // namespace vorne::report
