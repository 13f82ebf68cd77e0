/*
 * Paints a 96 by 48 pixel picture in memory and returns it as BMP bytes. The company code is
 * reduced to an index that picks both the colour set and the shapes, so the same code gives the
 * same drawing each time. Shapes are placed by fractions of the image size and so scale with it.
 */
#include "erpdb/CompanyLogo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vorne::erpdb {

namespace {

struct LogoDesign {
    QColor background;
    QColor primary;
    QColor accent;
};

// Shapes only: text would need a font database, which a console tool does not have.
void draw(QPainter& p, int design, const LogoDesign& c, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // A new QImage holds uninitialised pixels, so this fill has to cover the whole area before the
    // shapes go on.
    p.fillRect(0, 0, w, h, c.background);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    switch (design) {
    case 0: { // a river valley between two hills
        p.setBrush(c.primary);
        p.drawEllipse(QRectF(-w * 0.1, h * 0.35, w * 0.7, h * 0.9));
        p.setBrush(c.accent);
        p.drawEllipse(QRectF(w * 0.4, h * 0.45, w * 0.75, h * 0.8));
        QPainterPath river;
        river.moveTo(w * 0.45, h);
        river.cubicTo(w * 0.5, h * 0.7, w * 0.35, h * 0.6, w * 0.5, h * 0.4);
        // The river is a stroke in the background colour, so it must come after both hills to look
        // cut through them.
        p.setPen(QPen(c.background, h * 0.08));
        p.setBrush(Qt::NoBrush);
        p.drawPath(river);
        break;
    }
    case 1: { // a mountain range and a road
        QPolygonF mountains;
        mountains << QPointF(0, h) << QPointF(w * 0.3, h * 0.2) << QPointF(w * 0.5, h * 0.55)
                  << QPointF(w * 0.7, h * 0.1) << QPointF(w, h);
        p.setBrush(c.primary);
        p.drawPolygon(mountains);
        p.setBrush(c.accent);
        p.drawRect(QRectF(0, h * 0.82, w, h * 0.1));
        break;
    }
    default: { // a sun over the plain
        p.setBrush(c.accent);
        p.drawEllipse(QPointF(w * 0.5, h * 0.55), h * 0.3, h * 0.3);
        p.setBrush(c.primary);
        p.drawRect(QRectF(0, h * 0.6, w, h * 0.4));
        break;
    }
    }
}

} // namespace

QByteArray companyLogoBitmap(int company)
{
    static const LogoDesign designs[] = {
        {QColor(255, 255, 255), QColor(0, 102, 51), QColor(153, 204, 51)},
        {QColor(235, 242, 250), QColor(0, 51, 128), QColor(90, 90, 90)},
        {QColor(255, 250, 235), QColor(153, 102, 0), QColor(230, 120, 20)},
    };
    // C++ remainders keep the sign of the dividend, hence the added 3: company 4 gives 0 like
    // company 1, and company 0 gives -1, then 2.
    const int design = ((company - 1) % 3 + 3) % 3;
    QImage image(96, 48, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        draw(painter, design, designs[design], image.size());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace vorne::erpdb
