/*
 * Paints the pages of a laid-out report onto any painter and sends them to an image, a PDF file or
 * a printer. paintPage is the one place that draws bands; renderPage wraps it for a single image,
 * while exportPdf and print check that there are pages and then let paintAll run through the whole
 * document. The devices differ only in their resolution and in how they start a page, which
 * paintAll receives as a callback.
 */
#include "report/ReportDocument.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QtMath>

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::report {

ReportDocument::ReportDocument(PageSetup setup, QDateTime printTime)
    : m_setup(std::move(setup)), m_printTime(std::move(printTime))
{
}

void ReportDocument::paintPage(QPainter& painter, int index) const
{
    // The index counts from 0 and the printed number from 1. The total is read here, at painting
    // time, so with three pages index 0 prints as page 1 of 3.
    const PageContext context{index + 1, pageCount(), m_printTime};
    for (const PlacedBand& placed : page(index)) {
        painter.save();
        placed.band->paint(painter, placed.rect, placed.items, context);
        painter.restore();
    }
}

QImage ReportDocument::renderPage(int index, qreal zoom) const
{
    const QSizeF size = m_setup.pageSizePx() * zoom;
    // The size is rounded to whole pixels: a page 800 pixels wide at zoom 1.5 gives an image 1200
    // wide.
    QImage image(qRound(size.width()), qRound(size.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(zoom, zoom);
    paintPage(painter, index);
    return image;
}

void ReportDocument::paintAll(QPainter& painter, const std::function<bool()>& newPage) const
{
    // Bands are placed in report pixels, so the painter is scaled once for the whole run; a 192
    // dpi device gives a scale of 2.
    const qreal scale = painter.device()->logicalDpiX() / kPixelsPerInch;
    painter.scale(scale, scale);
    for (int index = 0; index < pageCount(); ++index) {
        // The device starts with its first page open, so a new one is asked for only from index 1
        // on.
        if (index > 0 && !newPage())
            throw Exception(Catalogue::tr("Não foi possível iniciar a página %1 do relatório.").arg(index + 1));
        paintPage(painter, index);
    }
}

void ReportDocument::exportPdf(const QString& path) const
{
    requirePages();
    QPdfWriter writer(path);
    writer.setPageLayout(m_setup.pageLayout());
    writer.setCreator(QStringLiteral("VORNE - Sistemas Corporativos"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Exception(Catalogue::tr("Não foi possível gravar o arquivo \"%1\".").arg(path));
    paintAll(painter, [&writer] { return writer.newPage(); });
    // Ended explicitly, because the painter's destructor could not report a failure.
    if (!painter.end())
        throw Exception(Catalogue::tr("Não foi possível gravar o arquivo \"%1\".").arg(path));
}

void ReportDocument::print(QPrinter& printer) const
{
    requirePages();
    printer.setFullPage(true);
    printer.setPageLayout(m_setup.pageLayout());
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(Catalogue::tr("Não foi possível iniciar a impressão do relatório."));
    paintAll(painter, [&printer] { return printer.newPage(); });
    if (!painter.end())
        throw Exception(Catalogue::tr("Não foi possível concluir a impressão do relatório."));
}

// A device always has a first page: an empty report would come out as a blank sheet.
void ReportDocument::requirePages() const
{
    if (m_pages.empty())
        throw Exception(Catalogue::tr("O relatório não tem páginas para imprimir."));
}

} // namespace vorne::report
