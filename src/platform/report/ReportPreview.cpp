#include "report/ReportPreview.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Exception.h"

namespace vorne::report {

namespace {
// Zoom choices: the two fitting modes, then percentages.
constexpr int kZoomPercents[] = {50, 75, 100, 150, 200};
} // namespace

ReportPreview::ReportPreview(ReportDocument document, QWidget* parent)
    : QDialog(parent), m_document(std::move(document))
{
    setWindowTitle(QStringLiteral("Visualização"));
    printHandler = [this](const ReportDocument& doc) { printWithDialog(doc); };
    saveHandler = [this](const ReportDocument& doc) { saveWithDialog(doc); };

    auto* toolBar = new QToolBar(this);
    toolBar->addAction(QStringLiteral("Primeira"), this, [this] { firstPage(); });
    toolBar->addAction(QStringLiteral("Anterior"), this, [this] { previousPage(); });
    m_pageLabel = new QLabel(toolBar);
    toolBar->addWidget(m_pageLabel);
    toolBar->addAction(QStringLiteral("Próxima"), this, [this] { nextPage(); });
    toolBar->addAction(QStringLiteral("Última"), this, [this] { lastPage(); });
    toolBar->addSeparator();
    m_zoomBox = new QComboBox(toolBar);
    m_zoomBox->addItem(QStringLiteral("Página inteira"));
    m_zoomBox->addItem(QStringLiteral("Largura da página"));
    for (int percent : kZoomPercents)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);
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
    toolBar->addAction(QStringLiteral("Imprimir"), this, [this] { runGuarded(printHandler); });
    toolBar->addAction(QStringLiteral("Salvar PDF"), this, [this] { runGuarded(saveHandler); });
    toolBar->addAction(QStringLiteral("Fechar"), this, &QDialog::accept);

    m_pageView = new QLabel;
    m_pageView->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_pageView);
    m_scroll->setWidgetResizable(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(toolBar);
    layout->addWidget(m_scroll);
    resize(900, 700);
    render();
}

void ReportPreview::setCurrentPage(int index)
{
    const int clamped = std::clamp(index, 0, std::max(m_document.pageCount() - 1, 0));
    if (clamped == m_page && !m_image.isNull())
        return;
    m_page = clamped;
    render();
}

void ReportPreview::setZoomMode(ZoomMode mode)
{
    m_zoomMode = mode;
    if (mode != ZoomMode::Percent)
        m_zoomBox->setCurrentIndex(mode == ZoomMode::WholePage ? 0 : 1);
    render();
}

void ReportPreview::setZoomPercent(int percent)
{
    m_zoomPercent = std::clamp(percent, 10, 800);
    m_zoomMode = ZoomMode::Percent;
    const int index = m_zoomBox->findData(m_zoomPercent);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    render();
}

qreal ReportPreview::zoomFactor() const
{
    const QSizeF page = m_document.pageSetup().pageSizePx();
    const QSize view = m_scroll->viewport()->size() - QSize(16, 16);
    switch (m_zoomMode) {
    case ZoomMode::WholePage:
        return std::max(0.1, std::min(view.width() / page.width(), view.height() / page.height()));
    case ZoomMode::PageWidth:
        return std::max(0.1, (view.width() - m_scroll->verticalScrollBar()->sizeHint().width()) / page.width());
    case ZoomMode::Percent:
        break;
    }
    return m_zoomPercent / 100.0;
}

QString ReportPreview::pageText() const
{
    const int count = m_document.pageCount();
    return QStringLiteral("Página %1 de %2").arg(count == 0 ? 0 : m_page + 1).arg(count);
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_zoomMode != ZoomMode::Percent)
        render();
}

void ReportPreview::render()
{
    m_pageLabel->setText(QStringLiteral("  %1  ").arg(pageText()));
    m_image = m_document.pageCount() == 0 ? QImage() : m_document.renderPage(m_page, zoomFactor());
    m_pageView->setPixmap(QPixmap::fromImage(m_image));
}

void ReportPreview::runGuarded(const std::function<void(const ReportDocument&)>& handler)
{
    try {
        handler(m_document);
    } catch (const Abort&) {
        // A silent stop chosen by the handler: nothing to show.
    } catch (const Exception& error) {
        QMessageBox::warning(this, windowTitle(), error.message());
    }
}

void ReportPreview::printWithDialog(const ReportDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        document.print(printer);
}

void ReportPreview::saveWithDialog(const ReportDocument& document)
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"), QString(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        document.exportPdf(path);
}

} // namespace vorne::report
