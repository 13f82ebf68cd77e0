/*
 * Converts paper, orientation and millimetre margins into the pixel geometry that reports are laid
 * out in.
 */
#include "report/PageSetup.h"

namespace vorne::report {

QSizeF PageSetup::pageSizePx() const
{
    const QSizeF mm = QPageSize(m_paper).size(QPageSize::Millimeter);
    const QSizeF px(millimetresToPixels(mm.width()), millimetresToPixels(mm.height()));
    // An A4 sheet of 210 by 297 mm gives about 794 by 1123 pixels, swapped for landscape.
    return isPortrait() ? px : px.transposed();
}

QRectF PageSetup::printableRectPx() const
{
    const QSizeF page = pageSizePx();
    // Margins belong to the sheet as turned: left stays left in landscape.
    const qreal left = millimetresToPixels(m_marginsMm.left());
    const qreal top = millimetresToPixels(m_marginsMm.top());
    const qreal right = millimetresToPixels(m_marginsMm.right());
    const qreal bottom = millimetresToPixels(m_marginsMm.bottom());
    return QRectF(left, top, page.width() - left - right, page.height() - top - bottom);
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(QPageSize(m_paper), m_orientation, QMarginsF(), QPageLayout::Millimeter, QMarginsF());
}

} // namespace vorne::report
