#pragma once
// On-screen preview of a laid-out report: page navigation, zoom (whole page, page width or a
// percentage), print and save as PDF. Pages are rendered to images, so it works offscreen too.
//
// Printing and saving run the replaceable handlers `printHandler` and `saveHandler` (by default a
// print dialog and a save-file dialog); an error they raise is shown in a message box, since it
// must not cross into Qt's event loop.
#include <QDialog>
#include <functional>

#include "report/ReportDocument.h"

class QComboBox;
class QLabel;
class QScrollArea;

namespace vorne::report {

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    enum class ZoomMode { WholePage, PageWidth, Percent };

    explicit ReportPreview(ReportDocument document, QWidget* parent = nullptr);

    const ReportDocument& document() const { return m_document; }
    int currentPage() const { return m_page; }
    void setCurrentPage(int index);
    void firstPage() { setCurrentPage(0); }
    void previousPage() { setCurrentPage(m_page - 1); }
    void nextPage() { setCurrentPage(m_page + 1); }
    void lastPage() { setCurrentPage(m_document.pageCount() - 1); }

    ZoomMode zoomMode() const { return m_zoomMode; }
    void setZoomMode(ZoomMode mode);
    void setZoomPercent(int percent);
    // Device pixels per report pixel now shown.
    qreal zoomFactor() const;
    // The page as now shown.
    QImage pageImage() const { return m_image; }
    // "Página 1 de 3".
    QString pageText() const;

    std::function<void(const ReportDocument&)> printHandler;
    std::function<void(const ReportDocument&)> saveHandler;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void runGuarded(const std::function<void(const ReportDocument&)>& handler);
    void printWithDialog(const ReportDocument& document);
    void saveWithDialog(const ReportDocument& document);

    ReportDocument m_document;
    int m_page = 0;
    ZoomMode m_zoomMode = ZoomMode::WholePage;
    int m_zoomPercent = 100;
    QImage m_image;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_pageView = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
};

} // namespace vorne::report
