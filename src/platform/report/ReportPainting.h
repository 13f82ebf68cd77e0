#pragma once
// Shared by the items: measuring text in report pixels and painting fonts on any device.
#include <QFont>
#include <QFontMetricsF>

class QPainter;
class QPaintDevice;

namespace vorne::report {

// A device of 96 dots per inch: font metrics taken on it are in report pixels.
QPaintDevice& metricDevice();
QFontMetricsF reportFontMetrics(const QFont& font);
// Height in report pixels of text wrapped to `width` as text items wrap it: at word boundaries,
// and inside a word too long for a line.
qreal wrappedTextHeight(const QFont& font, qreal width, const QString& text);

// The font to set on a painter whose world transform maps report pixels to the device, so that
// text keeps its designed size whatever the device's resolution.
QFont deviceFont(const QFont& font, const QPainter& painter);

} // namespace vorne::report
