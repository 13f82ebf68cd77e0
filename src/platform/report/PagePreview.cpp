/*
 * Shows one page image at a time in a scrollable dialog with a tool bar for navigation, zoom,
 * printing and saving. Buttons, keys, the zoom box and viewport resizes all lead to render, which
 * asks the subclass for an image at zoomFactor and puts it on the label. The image is kept, so
 * going to the page already shown draws nothing. A subclass has to call render once its pages
 * exist.
 */
#include "report/PagePreview.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::report {

namespace {
// Zoom choices: the two fitting modes, then percentages.
constexpr int kZoomPercents[] = {50, 75, 100, 150, 200};
} // namespace

// Draws no page: the page count, size and image come from pure virtual methods that the subclass
// cannot answer while this constructor runs.
PagePreview::PagePreview(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Catalogue::tr("Visualização"));
    auto* toolBar = new QToolBar(this);
    toolBar->addAction(Catalogue::tr("Primeira"), this, [this] { firstPage(); });
    toolBar->addAction(Catalogue::tr("Anterior"), this, [this] { previousPage(); });
    m_pageLabel = new QLabel(toolBar);
    toolBar->addWidget(m_pageLabel);
    toolBar->addAction(Catalogue::tr("Próxima"), this, [this] { nextPage(); });
    toolBar->addAction(Catalogue::tr("Última"), this, [this] { lastPage(); });
    toolBar->addSeparator();
    m_zoomBox = new QComboBox(toolBar);
    m_zoomBox->addItem(Catalogue::tr("Página inteira"));
    m_zoomBox->addItem(Catalogue::tr("Largura da página"));
    for (int percent : kZoomPercents)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // the zoom setters do not lead back here.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            setZoomMode(ZoomMode::WholePage);
        else if (index == 1)
            setZoomMode(ZoomMode::PageWidth);
        else
            setZoomPercent(m_zoomBox->itemData(index).toInt());
    });
    toolBar->addWidget(m_zoomBox);
    toolBar->addSeparator();
    // The handler is read at the click, so it can be set or replaced after construction.
    toolBar->addAction(Catalogue::tr("Imprimir"), this, [this] { runGuarded(printHandler); });
    toolBar->addAction(Catalogue::tr("Salvar PDF"), this, [this] { runGuarded(saveHandler); });
    toolBar->addAction(Catalogue::tr("Fechar"), this, &QDialog::accept);

    m_pageView = new QLabel;
    m_pageView->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_pageView);
    m_scroll->setWidgetResizable(true);
    // The fitting zooms follow the room the page really has: the viewport gets its size only when
    // the window is laid out and shown, after the window's own resize.
    m_scroll->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(toolBar);
    layout->addWidget(m_scroll);
    resize(900, 700);
}

void PagePreview::setCurrentPage(int index)
{
    // Without pages the upper bound is held at 0, since clamp needs it not to be below the lower
    // one. Next on the last page stays there.
    const int clamped = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    if (clamped == m_page && !m_image.isNull())
        return;
    m_page = clamped;
    render();
}

void PagePreview::setZoomMode(ZoomMode mode)
{
    m_zoomMode = mode;
    if (mode != ZoomMode::Percent)
        m_zoomBox->setCurrentIndex(mode == ZoomMode::WholePage ? 0 : 1);
    render();
}

void PagePreview::setZoomPercent(int percent)
{
    m_zoomPercent = std::clamp(percent, 10, 800);
    m_zoomMode = ZoomMode::Percent;
    // A percentage missing from the list, such as 125, gives -1 here and is applied all the same.
    const int index = m_zoomBox->findData(m_zoomPercent);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    render();
}

qreal PagePreview::zoomFactor() const
{
    const QSizeF page = pageSizePx();
    const QSize view = m_scroll->viewport()->size() - QSize(16, 16);
    if (page.isEmpty())
        return 1.0;
    switch (m_zoomMode) {
    case ZoomMode::WholePage:
        // The smaller ratio lets both sides fit: a view of 800 by 600 and a page of 800 by 1000
        // give 0.6. The floor of 0.1 also covers a view made negative by the 16-pixel allowance.
        return std::max(0.1, std::min(view.width() / page.width(), view.height() / page.height()));
    case ZoomMode::PageWidth:
        // The scroll bar's width is taken off whether or not it shows, so there is room for it
        // when the page is taller than the view.
        return std::max(0.1, (view.width() - m_scroll->verticalScrollBar()->sizeHint().width()) / page.width());
    case ZoomMode::Percent:
        break;
    }
    return m_zoomPercent / 100.0;
}

QString PagePreview::pageText() const
{
    const int count = pageCount();
    return Catalogue::tr("Página %1 de %2").arg(count == 0 ? 0 : m_page + 1).arg(count);
}

bool PagePreview::eventFilter(QObject* watched, QEvent* event)
{
    // A fixed percentage does not depend on the room, so a resize redraws only in the fitting
    // modes.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoomMode != ZoomMode::Percent)
        render();
    return QDialog::eventFilter(watched, event);
}

void PagePreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: nextPage(); return;
    case Qt::Key_PageUp: previousPage(); return;
    case Qt::Key_Home: firstPage(); return;
    case Qt::Key_End: lastPage(); return;
    default: QDialog::keyPressEvent(event); // Esc closes
    }
}

void PagePreview::render()
{
    m_pageLabel->setText(QStringLiteral("  %1  ").arg(pageText()));
    // Without pages renderPage is not called, and the null image clears the label.
    m_image = pageCount() == 0 ? QImage() : renderPage(m_page, zoomFactor());
    m_pageView->setPixmap(QPixmap::fromImage(m_image));
}

void PagePreview::runGuarded(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const Abort&) {
        // A silent stop chosen by the handler: nothing to show.
    } catch (const Exception& error) {
        QMessageBox::warning(this, windowTitle(), error.message());
    }
}

} // namespace vorne::report
