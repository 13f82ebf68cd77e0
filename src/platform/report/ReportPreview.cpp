/*
 * Connects the preview's print and save actions to a dialog each and passes the choice to the
 * document, which does the output.
 */
#include "report/ReportPreview.h"

#include "core/Catalogue.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace vorne::report {

ReportPreview::ReportPreview(ReportDocument document, QWidget* parent)
    : PagePreview(parent), m_document(std::move(document))
{
    printHandler = [this] { printWithDialog(); };
    saveHandler = [this] { saveWithDialog(); };
    // Runs here because the page overrides of this class cannot be reached from the base
    // constructor, and they need m_document.
    render();
}

void ReportPreview::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_document.print(printer);
}

void ReportPreview::saveWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(this, Catalogue::tr("Salvar como PDF"), QString(),
                                                      QStringLiteral("PDF (*.pdf)"));
    // A cancelled dialog returns an empty path, and nothing is written.
    if (!path.isEmpty())
        m_document.exportPdf(path);
}

} // namespace vorne::report
