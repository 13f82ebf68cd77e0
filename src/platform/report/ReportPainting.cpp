/*
 * Measures text in report pixels and converts fonts so that they print at the measured size on
 * other devices. Both measuring functions use the one shared metric device, which keeps layout
 * independent of the screen or printer.
 */
#include "report/ReportPainting.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "report/PageSetup.h"

namespace vorne::report {

QPaintDevice& metricDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // Images hold their resolution in dots per metre: 96 / 25.4 * 1000 rounds to 3780.
        const int dotsPerMeter = qRound(kPixelsPerInch / kMillimetresPerInch * 1000.0);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFontMetricsF reportFontMetrics(const QFont& font)
{
    return QFontMetricsF(font, &metricDevice());
}

qreal wrappedTextHeight(const QFont& font, qreal width, const QString& text)
{
    QTextLayout layout(text, font, &metricDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what breaks the line, so it must come before its height is read and
        // the next line is created.
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

QFont deviceFont(const QFont& font, const QPainter& painter)
{
    const qreal deviceDpi = painter.device()->logicalDpiY();
    // pixelSize() is -1 for a font sized in points; 10 points become 13.33 report pixels.
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kPixelsPerInch / 72.0;
    QFont scaled(font);
    // At 192 dpi those 13.33 pixels give 5 points, which the painter's scale of 2 brings back to
    // 10.
    scaled.setPointSizeF(pixels * 72.0 / deviceDpi);
    return scaled;
}

} // namespace vorne::report
