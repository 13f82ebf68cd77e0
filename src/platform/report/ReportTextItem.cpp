/*
 * Places, measures and paints text items, and supplies the text of each kind. Captions and field
 * values are captured when the band is placed, whereas system data is worked out in displayText
 * during painting. paint then settles the alignment first, because placement depends on it for
 * both the automatic width and the position on the band.
 */
#include "report/ReportTextItem.h"

#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "core/Catalogue.h"
#include "report/RecordSource.h"
#include "report/ReportPainting.h"

namespace vorne::report {

ReportTextItem::ReportTextItem(QString name)
    : ReportItem(std::move(name)), m_font(QStringLiteral("Arial"), 10)
{
}

// An alignment set on the item wins, then the horizontal part of the captured one, then left.
Qt::Alignment ReportTextItem::effectiveAlignment(const ItemContent& content) const
{
    if (m_alignment)
        return *m_alignment;
    const Qt::Alignment horizontal = content.alignment & Qt::AlignHorizontal_Mask;
    return horizontal.toInt() != 0 ? horizontal : Qt::AlignLeft;
}

QRectF ReportTextItem::placement(const QString& text, Qt::Alignment alignment, qreal bandWidth) const
{
    QRectF rect = geometry();
    // For an item from 100 to 150 and text 80 wide, right alignment gives 70 to 150, centre 85 to
    // 165 and left 100 to 180. Wrapped text keeps the designed width, since it needs a fixed width
    // to break at.
    if (m_autoSize && !m_wordWrap) {
        const qreal textWidth = reportFontMetrics(m_font).horizontalAdvance(text);
        if (alignment & Qt::AlignRight)
            rect.setLeft(rect.right() - textWidth);
        else if (alignment & Qt::AlignHCenter)
            rect = QRectF(rect.center().x() - textWidth / 2, rect.top(), textWidth, rect.height());
        else
            rect.setWidth(textWidth);
    }
    // Comes after the automatic width because centring uses the final one: text 80 wide on a band
    // of 700 starts at 310. The designed left edge no longer counts.
    if (m_alignToBand) {
        if (alignment & Qt::AlignRight)
            rect.moveRight(bandWidth);
        else if (alignment & Qt::AlignHCenter)
            rect.moveLeft((bandWidth - rect.width()) / 2);
        else
            rect.moveLeft(0);
    }
    return rect;
}

qreal ReportTextItem::requiredHeight(const ItemContent& content) const
{
    if (!m_stretch)
        return height();
    // The designed height is the minimum and the measured one is rounded up: with a design of 20,
    // text needing 32.4 takes 33.
    return std::max(height(), std::ceil(wrappedTextHeight(m_font, width(), content.text)));
}

void ReportTextItem::paint(QPainter& painter, const QRectF& bandRect, const ItemContent& content,
                           const PageContext& page) const
{
    // Asked for at painting time, when the page number and count are known.
    const QString text = displayText(content, page);
    const Qt::Alignment alignment = effectiveAlignment(content);
    QRectF rect = placement(text, alignment, bandRect.width()).translated(bandRect.topLeft());
    if (m_stretch)
        rect.setHeight(requiredHeight(content));

    painter.save();
    if (m_background.isValid())
        painter.fillRect(rect, m_background);
    // Text that does not fit is cut at the item's edges instead of running over its neighbours.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(deviceFont(m_font, painter));
    painter.setPen(m_color);
    // The alignment carries only its horizontal part, so the vertical one is added here.
    QTextOption option(alignment | Qt::AlignTop);
    option.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    painter.drawText(rect, text, option);
    painter.restore();
}

ReportLabel::ReportLabel(QString name, QString caption)
    : ReportTextItem(std::move(name)), m_caption(std::move(caption))
{
}

ItemContent ReportLabel::capture(const RecordSource*) const
{
    // The caption is copied, so a later setCaption affects only bands captured after it.
    return {m_caption, {}, {}};
}

ReportDataText::ReportDataText(QString name, QString fieldName)
    : ReportTextItem(std::move(name)), m_fieldName(std::move(fieldName))
{
}

ItemContent ReportDataText::capture(const RecordSource* source) const
{
    // Without a current record or a field name the item prints blank, and the source is not asked
    // for a field.
    if (!source || source->eof() || m_fieldName.isEmpty())
        return {};
    return {source->fieldText(m_fieldName), {}, source->fieldAlignment(m_fieldName)};
}

ReportSysData::ReportSysData(QString name, Kind kind) : ReportTextItem(std::move(name)), m_kind(kind)
{
}

// Ignores the captured content, which is empty for this kind. On page 2 of 5 with the prefix
// "Página: ", PageNumberOfCount gives "Página: 2 de 5".
QString ReportSysData::displayText(const ItemContent&, const PageContext& page) const
{
    QString value;
    switch (m_kind) {
    case Kind::Date: value = page.printTime.toString(QStringLiteral("dd/MM/yyyy")); break;
    case Kind::Time: value = page.printTime.toString(QStringLiteral("hh:mm:ss")); break;
    case Kind::DateTime: value = page.printTime.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); break;
    case Kind::PageNumber: value = QString::number(page.pageNumber); break;
    case Kind::PageCount: value = QString::number(page.pageCount); break;
    case Kind::PageNumberOfCount:
        value = Catalogue::tr("%1 de %2").arg(page.pageNumber).arg(page.pageCount);
        break;
    }
    return m_prefix + value;
}

} // namespace vorne::report
