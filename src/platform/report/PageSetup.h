#pragma once
// Paper, orientation and margins of a report. Report geometry is in pixels at 96 per inch (the
// unit reports are designed in); margins are kept in millimetres, as they are designed.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

namespace vorne::report {

inline constexpr qreal kPixelsPerInch = 96.0;
inline constexpr qreal kMillimetresPerInch = 25.4;

inline constexpr qreal millimetresToPixels(qreal mm) { return mm * kPixelsPerInch / kMillimetresPerInch; }

class PageSetup {
public:
    // A4 portrait with 10 mm on every side.
    PageSetup() = default;

    QPageSize::PageSizeId paper() const { return m_paper; }
    void setPaper(QPageSize::PageSizeId paper) { m_paper = paper; }

    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    bool isPortrait() const { return m_orientation == QPageLayout::Portrait; }

    // Left, top, right, bottom in millimetres.
    QMarginsF marginsMm() const { return m_marginsMm; }
    void setMarginsMm(const QMarginsF& margins) { m_marginsMm = margins; }

    // Whole sheet in pixels, turned for the orientation.
    QSizeF pageSizePx() const;
    // The part of the sheet inside the margins, in pixels from the sheet's top-left corner.
    QRectF printableRectPx() const;
    // The page as Qt's print devices take it (no margins: reports place everything themselves).
    QPageLayout pageLayout() const;

private:
    QPageSize::PageSizeId m_paper = QPageSize::A4;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_marginsMm{10, 10, 10, 10};
};

} // namespace vorne::report
