#pragma once
// On-screen preview of a laid-out report (the system's one preview, PagePreview): Imprimir asks
// for a printer in the print dialog, Salvar PDF for a file name.
#include "report/PagePreview.h"
#include "report/ReportDocument.h"

namespace vorne::report {

class ReportPreview : public PagePreview {
    Q_OBJECT
public:
    explicit ReportPreview(ReportDocument document, QWidget* parent = nullptr);

    const ReportDocument& document() const { return m_document; }
    int pageCount() const override { return m_document.pageCount(); }

protected:
    QSizeF pageSizePx() const override { return m_document.pageSetup().pageSizePx(); }
    QImage renderPage(int index, qreal zoom) const override { return m_document.renderPage(index, zoom); }

private:
    void printWithDialog();
    void saveWithDialog();

    ReportDocument m_document;
};

} // namespace vorne::report
