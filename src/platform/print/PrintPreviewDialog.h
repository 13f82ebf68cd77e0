#pragma once
// On-screen preview of a job: one page at a time on white paper of the form's size, with page
// navigation and zoom. Pages are drawn to an image, so it renders without a display.
#include "print/PrintDocument.h"

#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class QPushButton;

namespace vorne::print {

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreviewDialog(PrintDocument document, QWidget* parent = nullptr);

    int pageCount() const { return int(m_document.pages.size()); }
    int currentPage() const { return m_page; }   // 0-based
    qreal zoom() const { return m_zoom; }         // 1.0 = actual size at 96 pixels per inch
    void setCurrentPage(int page);
    void setZoom(qreal zoom);
    QString pageLabelText() const;

    // The page as shown at the given zoom.
    QImage pageImage(int page, qreal zoom) const;

private:
    void refresh();

    PrintDocument m_document;
    int m_page = 0;
    qreal m_zoom = 1.0;
    QLabel* m_pageView = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
};

} // namespace vorne::print
