#include "print/PrintPreviewDialog.h"

#include "print/PagePainter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vorne::print {
namespace {

constexpr qreal ScreenDpi = 96.0;
constexpr qreal ZoomSteps[] = {0.5, 0.75, 1.0, 1.5, 2.0};

} // namespace

PrintPreviewDialog::PrintPreviewDialog(PrintDocument document, QWidget* parent)
    : QDialog(parent), m_document(std::move(document))
{
    setWindowTitle(QStringLiteral("Visualização da impressão"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_first = new QPushButton(QStringLiteral("Primeira"), this);
    m_previous = new QPushButton(QStringLiteral("Anterior"), this);
    m_next = new QPushButton(QStringLiteral("Próxima"), this);
    m_last = new QPushButton(QStringLiteral("Última"), this);
    m_pageLabel = new QLabel(this);
    m_zoomBox = new QComboBox(this);
    for (qreal step : ZoomSteps)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(qRound(step * 100)), step);
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    for (QWidget* w : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_previous),
                       static_cast<QWidget*>(m_pageLabel), static_cast<QWidget*>(m_next),
                       static_cast<QWidget*>(m_last), static_cast<QWidget*>(m_zoomBox)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(close);
    layout->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel;
    scroll->setWidget(m_pageView);
    layout->addWidget(scroll, 1);

    connect(m_first, &QPushButton::clicked, this, [this] { setCurrentPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { setCurrentPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setCurrentPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { setCurrentPage(pageCount() - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toReal()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_zoomBox->setCurrentIndex(m_zoomBox->findData(1.0));
    resize(1000, 760);
    refresh();
}

void PrintPreviewDialog::setCurrentPage(int page)
{
    m_page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    refresh();
}

void PrintPreviewDialog::setZoom(qreal zoom)
{
    if (zoom <= 0)
        return;
    m_zoom = zoom;
    refresh();
}

QString PrintPreviewDialog::pageLabelText() const
{
    return QStringLiteral("Página %1 de %2").arg(pageCount() == 0 ? 0 : m_page + 1).arg(pageCount());
}

QImage PrintPreviewDialog::pageImage(int page, qreal zoom) const
{
    const qreal scale = zoom * ScreenDpi / DotsPerInch;
    QImage image(QSize(qCeil(m_document.formWidthDots() * scale), qCeil(m_document.formLengthDots() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    if (page < 0 || page >= pageCount())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PagePainter::paint(painter, m_document, m_document.pages.at(page));
    return image;
}

void PrintPreviewDialog::refresh()
{
    m_pageLabel->setText(pageLabelText());
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pageCount());
    m_last->setEnabled(m_page + 1 < pageCount());
    m_pageView->setPixmap(QPixmap::fromImage(pageImage(m_page, m_zoom)));
    m_pageView->adjustSize();
}

} // namespace vorne::print
