/*
 * Supplies the preview base class with the form's size and with page images drawn by PagePainter.
 * The dialog keeps its own document, so pages can be rendered again at another zoom.
 */
#include "print/PrintPreviewDialog.h"

#include "core/Catalogue.h"
#include "print/PagePainter.h"

#include <QPainter>
#include <QtMath>

namespace vorne::print {
namespace {

constexpr qreal ScreenDpi = 96.0;

} // namespace

PrintPreviewDialog::PrintPreviewDialog(PrintDocument document, QWidget* parent)
    : PagePreview(parent), m_document(std::move(document))
{
    setWindowTitle(Catalogue::tr("Visualização da impressão"));
    resize(1000, 760);
    setZoomMode(ZoomMode::PageWidth);
}

QSizeF PrintPreviewDialog::pageSizePx() const
{
    // A form 960 dots wide becomes 768 pixels at zoom 1.0 (960 * 96 / 120).
    return QSizeF(m_document.formWidthDots(), m_document.formLengthDots()) * (ScreenDpi / DotsPerInch);
}

QImage PrintPreviewDialog::renderPage(int index, qreal zoom) const
{
    const qreal scale = zoom * ScreenDpi / DotsPerInch;
    // Rounding up keeps a fractional last pixel of the form inside the image.
    QImage image(QSize(qCeil(m_document.formWidthDots() * scale), qCeil(m_document.formLengthDots() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // An index outside the job, such as 0 when it has no pages, gives blank paper.
    if (index < 0 || index >= pageCount())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PagePainter::paint(painter, m_document, m_document.pages.at(index));
    return image;
}

} // namespace vorne::print
