/*
 * Draws a line or a box within the item's rectangle, moved to where the band lies on the page.
 */
#include "report/ReportShape.h"

#include <QPainter>

namespace vorne::report {

ReportShape::ReportShape(QString name, Kind kind) : ReportItem(std::move(name)), m_kind(kind)
{
}

void ReportShape::paint(QPainter& painter, const QRectF& bandRect, const ItemContent&, const PageContext&) const
{
    const QRectF rect = geometry().translated(bandRect.topLeft());
    painter.save();
    // Flat caps end a line exactly at the item's edges; square ones would add half the pen width
    // at each end.
    painter.setPen(QPen(m_color, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    switch (m_kind) {
    case Kind::HorizontalLine:
        painter.drawLine(QPointF(rect.left(), rect.center().y()), QPointF(rect.right(), rect.center().y()));
        break;
    case Kind::VerticalLine:
        painter.drawLine(QPointF(rect.center().x(), rect.top()), QPointF(rect.center().x(), rect.bottom()));
        break;
    case Kind::Rectangle: {
        // A pen straddles its outline, so a 4 pixel pen is moved in by 2 on each side to keep the
        // border inside the item.
        const qreal inset = m_penWidth / 2;
        if (m_fill.isValid())
            painter.setBrush(m_fill);
        painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
        break;
    }
    }
    painter.restore();
}

} // namespace vorne::report
