#pragma once
// A banded report: page setup, bands with their items, the record source the detail bands
// print, and the options of the run. layout() walks the records and places the bands on pages:
//
//   page header (every page; on the first only with firstPageHeader), title (first page only),
//   column header (every page), then one detail per record flowing over as many pages as needed,
//   summary after the last record, page footer at the bottom of every page (on the last only with
//   lastPageFooter). A band that does not fit in what is left of a page starts the next page; a
//   band taller than an empty page is cut at the footer.
//
// Without records (no source, or an empty one) the detail bands do not print, and the report
// has no pages at all unless printIfEmpty is on.
#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

#include "report/PageSetup.h"
#include "report/ReportBand.h"
#include "report/ReportDocument.h"

namespace vorne::report {

class RecordSource;

class Report {
public:
    Report() = default;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup& pageSetup() { return m_setup; }
    const PageSetup& pageSetup() const { return m_setup; }
    // Width of every band: the page inside the margins, in pixels.
    qreal bandWidth() const { return m_setup.printableRectPx().width(); }

    ReportBand& addBand(BandType type, QString name, qreal height);
    ReportBand* band(const QString& name) const;
    // The first band of a type, or none.
    ReportBand* band(BandType type) const;
    const std::vector<std::unique_ptr<ReportBand>>& bands() const { return m_bands; }

    // Not owned; must outlive layout().
    RecordSource* recordSource() const { return m_source; }
    void setRecordSource(RecordSource* source) { m_source = source; }

    bool printIfEmpty() const { return m_printIfEmpty; }
    void setPrintIfEmpty(bool on) { m_printIfEmpty = on; }
    bool firstPageHeader() const { return m_firstPageHeader; }
    void setFirstPageHeader(bool on) { m_firstPageHeader = on; }
    bool lastPageFooter() const { return m_lastPageFooter; }
    void setLastPageFooter(bool on) { m_lastPageFooter = on; }

    // Date and time printed by system-data items; the clock when not set.
    void setPrintTime(QDateTime time) { m_printTime = std::move(time); }

    // Runs once at the start of every layout, before any band is placed.
    std::function<void(Report&)> beforePrint;

    ReportDocument layout();

private:
    PageSetup m_setup;
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    RecordSource* m_source = nullptr;
    bool m_printIfEmpty = false;
    bool m_firstPageHeader = true;
    bool m_lastPageFooter = true;
    QDateTime m_printTime;
};

} // namespace vorne::report
