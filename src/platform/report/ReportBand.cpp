/*
 * Holds the items of one band and carries out the steps of printing them: capture takes the
 * content of the enabled items from the source, heightFor measures it, and paint draws it in the
 * rectangle the layout chose. Since the content is captured beforehand, paint is not given the
 * record source.
 */
#include "report/ReportBand.h"

#include <QPainter>
#include <algorithm>

#include "report/RecordSource.h"

namespace vorne::report {

ReportBand::ReportBand(BandType type, QString name, qreal height)
    : m_type(type), m_name(std::move(name)), m_height(height)
{
}

void ReportBand::removeItem(const ReportItem& item)
{
    // Matched by address, not by name. The band owns its items, so the reference passed in is dead
    // afterwards.
    std::erase_if(m_items, [&item](const std::unique_ptr<ReportItem>& own) { return own.get() == &item; });
}

ReportItem* ReportBand::findItem(const QString& name) const
{
    for (const auto& item : m_items) {
        if (item->name() == name)
            return item.get();
    }
    return nullptr;
}

qreal ReportBand::itemsRight() const
{
    qreal right = 0;
    for (const auto& item : m_items)
        right = std::max(right, item->right());
    return right;
}

std::vector<PlacedItem> ReportBand::capture(const RecordSource* source) const
{
    std::vector<PlacedItem> placed;
    for (const auto& item : m_items) {
        if (item->isEnabled())
            placed.push_back({item.get(), item->capture(source)});
    }
    return placed;
}

qreal ReportBand::heightFor(const std::vector<PlacedItem>& items) const
{
    // The set height is a minimum: a band of 20 with an item at 5 that needs 30 becomes 35.
    qreal height = m_height;
    for (const PlacedItem& placed : items)
        height = std::max(height, placed.item->top() + placed.item->requiredHeight(placed.content));
    return height;
}

void ReportBand::paint(QPainter& painter, const QRectF& bandRect, const std::vector<PlacedItem>& items,
                       const PageContext& page) const
{
    if (m_color.isValid())
        painter.fillRect(bandRect, m_color);
    // Items go over the background in list order, later ones over earlier ones, and the frame
    // comes last.
    for (const PlacedItem& placed : items)
        placed.item->paint(painter, bandRect, placed.content, page);
    if (m_frame.toInt() != 0) {
        painter.save();
        painter.setPen(QPen(Qt::black, m_frameWidth, Qt::SolidLine, Qt::FlatCap));
        // Lines move in by half the pen to stay inside the band: with a width of 2, the top line
        // of a band at 0 is centred on 1 and covers 0 to 2.
        const qreal half = m_frameWidth / 2;
        const QRectF r = bandRect.adjusted(half, half, -half, -half);
        if (m_frame.testFlag(Qt::TopEdge))
            painter.drawLine(r.topLeft(), r.topRight());
        if (m_frame.testFlag(Qt::BottomEdge))
            painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (m_frame.testFlag(Qt::LeftEdge))
            painter.drawLine(r.topLeft(), r.bottomLeft());
        if (m_frame.testFlag(Qt::RightEdge))
            painter.drawLine(r.topRight(), r.bottomRight());
        painter.restore();
    }
}

} // namespace vorne::report
