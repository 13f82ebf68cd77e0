/*
 * Sizes a PDF page to the form and has PagePainter draw each page of the job onto it, after
 * scaling the painter so that one unit is one dot.
 */
#include "print/PdfRenderer.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "print/PagePainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace vorne::print {

void PdfRenderer::render(const PrintDocument& document, const QString& fileName)
{
    constexpr int Resolution = 720; // six device units per dot
    // Dots become inches here: 80 columns of 12 dots and 66 lines of 20 give 8 x 11 inches.
    const QPageSize size(QSizeF(qreal(document.formWidthDots()) / DotsPerInch,
                                qreal(document.formLengthDots()) / DotsPerInch),
                         QPageSize::Inch, QString(), QPageSize::ExactMatch);
    QPdfWriter writer(fileName);
    writer.setCreator(QStringLiteral("Vorne"));
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Exception(Catalogue::tr("Não foi possível gravar o arquivo PDF \"%1\".").arg(fileName));
    painter.scale(qreal(Resolution) / DotsPerInch, qreal(Resolution) / DotsPerInch);
    for (qsizetype p = 0; p < document.pages.size(); ++p) {
        // The writer starts with its first page open, so a new one is asked for only between
        // pages; otherwise the file would begin with a blank page.
        if (p > 0)
            writer.newPage();
        PagePainter::paint(painter, document, document.pages.at(p));
    }
    painter.end();
}

} // namespace vorne::print
