/*
 * Draws the captured picture inside the item's rectangle, at its own size, filling the item or
 * fitted within it.
 */
#include "report/ReportImage.h"

#include <QPainter>

namespace vorne::report {

ReportImage::ReportImage(QString name) : ReportItem(std::move(name))
{
}

void ReportImage::paint(QPainter& painter, const QRectF& bandRect, const ItemContent& content,
                        const PageContext&) const
{
    // An item without a picture prints nothing.
    if (content.image.isNull())
        return;
    const QRectF rect = geometry().translated(bandRect.topLeft());
    painter.save();
    // Intersecting keeps whatever clip the painter already had; without it an unstretched picture
    // larger than the item would spill out.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_stretch) {
        painter.drawImage(QRectF(rect.topLeft(), QSizeF(content.image.size())), content.image);
    } else if (m_keepAspect) {
        // A 200 by 100 picture in a 100 by 100 item becomes 100 by 50, centred with 25 pixels free
        // above and below.
        QSizeF size = QSizeF(content.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(rect.center());
        painter.drawImage(target, content.image);
    } else {
        painter.drawImage(rect, content.image);
    }
    painter.restore();
}

} // namespace vorne::report
