#pragma once
// Lines and boxes. A horizontal line runs through the middle of the item's height, a vertical one
// through the middle of its width.
#include <QColor>

#include "report/ReportItem.h"

namespace vorne::report {

class ReportShape : public ReportItem {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };
    ReportShape(QString name, Kind kind);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    qreal penWidth() const { return m_penWidth; }
    void setPenWidth(qreal width) { m_penWidth = width; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    // Fill of a rectangle; none when invalid (the default).
    QColor fill() const { return m_fill; }
    void setFill(const QColor& color) { m_fill = color; }

    ItemContent capture(const RecordSource* source) const override { return {}; }
    void paint(QPainter& painter, const QRectF& bandRect, const ItemContent& content,
               const PageContext& page) const override;

private:
    Kind m_kind;
    qreal m_penWidth = 1;
    QColor m_color = Qt::black;
    QColor m_fill;
};

} // namespace vorne::report
