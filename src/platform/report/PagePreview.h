#pragma once
// The one on-screen preview of the system, for listings, freight bills and alignment pages:
// page navigation (buttons, Page Up/Down, Home/End), zoom to the whole page, to the page width or
// a percentage (100 % = actual size), Imprimir, Salvar PDF and Fechar; Esc closes it. Pages come
// from the subclass as images, so it renders offscreen too.
//
// Imprimir and Salvar PDF run the replaceable `printHandler` and `saveHandler`; an error they
// raise is shown in a message box, since it must not cross into Qt's event loop.
#include <QDialog>
#include <QImage>
#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;

namespace vorne::report {

class PagePreview : public QDialog {
    Q_OBJECT
public:
    enum class ZoomMode { WholePage, PageWidth, Percent };

    explicit PagePreview(QWidget* parent = nullptr);

    virtual int pageCount() const = 0;
    int currentPage() const { return m_page; } // 0-based
    void setCurrentPage(int index);
    void firstPage() { setCurrentPage(0); }
    void previousPage() { setCurrentPage(m_page - 1); }
    void nextPage() { setCurrentPage(m_page + 1); }
    void lastPage() { setCurrentPage(pageCount() - 1); }

    ZoomMode zoomMode() const { return m_zoomMode; }
    void setZoomMode(ZoomMode mode);
    void setZoomPercent(int percent);
    // Screen pixels per page pixel (96 per inch) now shown.
    qreal zoomFactor() const;
    // The page as now shown.
    QImage pageImage() const { return m_image; }
    // "Página 1 de 3".
    QString pageText() const;

    std::function<void()> printHandler;
    std::function<void()> saveHandler;

protected:
    // The page's size at 96 pixels per inch, and the page drawn at a zoom.
    virtual QSizeF pageSizePx() const = 0;
    virtual QImage renderPage(int index, qreal zoom) const = 0;
    // Subclasses call it once their pages are in place.
    void render();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runGuarded(const std::function<void()>& handler);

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
