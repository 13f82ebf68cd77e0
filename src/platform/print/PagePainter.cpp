/*
 * Draws each text of a page at its line and dot position, stretching one font horizontally so that
 * its characters advance exactly as the printer's would.
 */
#include "print/PagePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace vorne::print {
namespace {

QFont printerFont(int lineDots)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A 9-pin character fills about three quarters of a 1/6-inch line.
    font.setPixelSize(std::max(1, lineDots * 3 / 4));
    return font;
}

} // namespace

void PagePainter::paint(QPainter& painter, const PrintDocument& document, const PrintPage& page)
{
    const int lineDots = document.lineDots();
    const QFont font = printerFont(lineDots);
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    const qreal baseline = lineDots * 0.8;
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const PrintItem& item : page.items) {
        painter.save();
        painter.translate(item.x, (item.line - 1) * lineDots + baseline);
        // Scaling after the translation stretches the glyphs but leaves the item's position alone.
        painter.scale(dotsPerChar(item.pitch) / advance, 1.0);
        painter.drawText(QPointF(0, 0), item.text);
        painter.restore();
    }
    painter.restore();
}

} // namespace vorne::print
