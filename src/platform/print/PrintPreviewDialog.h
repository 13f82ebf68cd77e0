#pragma once
// On-screen preview of a dot-matrix job, in the system's one preview (PagePreview): white paper
// of the form's size with the texts where the printer puts them. Imprimir and Salvar PDF are set
// by the print component (to its configured printer, to a PDF file).
#include "print/PrintDocument.h"
#include "report/PagePreview.h"

namespace vorne::print {

class PrintPreviewDialog : public report::PagePreview {
    Q_OBJECT
public:
    explicit PrintPreviewDialog(PrintDocument document, QWidget* parent = nullptr);

    const PrintDocument& document() const { return m_document; }
    int pageCount() const override { return int(m_document.pages.size()); }
    QString pageLabelText() const { return pageText(); }

    using PagePreview::pageImage;
    // A page at a zoom (1.0 = actual size at 96 pixels per inch).
    QImage pageImage(int page, qreal zoom) const { return renderPage(page, zoom); }

protected:
    QSizeF pageSizePx() const override;
    QImage renderPage(int index, qreal zoom) const override;

private:
    PrintDocument m_document;
};

} // namespace vorne::print
