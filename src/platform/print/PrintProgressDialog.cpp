/*
 * Shows a job's progress, records the wish to cancel, and filters input application-wide while an
 * InputBlock exists. The dialog stops nothing itself: the code running the job reports through
 * setStep() and has to poll cancelRequested(). InputBlock works by its lifetime, filtering from
 * construction to destruction.
 */
#include "print/PrintProgressDialog.h"

#include "core/Catalogue.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorne::print {

PrintProgressDialog::PrintProgressDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintProgressDialog"));
    setWindowTitle(Catalogue::tr("Impressão"));
    setWindowModality(Qt::ApplicationModal);
    m_text = new QLabel(this);
    m_detail = new QLabel(this);
    m_bar = new QProgressBar(this);
    m_cancelButton = new QPushButton(Catalogue::tr("Cancelar"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_detail);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    setMinimumWidth(380);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrintProgressDialog::reject);
}

void PrintProgressDialog::setStep(int done, int total, const QString& text, const QString& detail)
{
    m_text->setText(text);
    // Once cancelling, the notice set by reject() stays, though the job may still report steps.
    if (!m_cancel)
        m_detail->setText(detail);
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty total counts as 1.
    m_bar->setRange(0, std::max(1, total));
    m_bar->setValue(done);
}

void PrintProgressDialog::reject()
{
    // QDialog::reject() is not called, so the window stays open until its owner closes it, and the
    // flag is not reset.
    m_cancel = true;
    m_cancelButton->setEnabled(false);
    m_detail->setText(Catalogue::tr("Cancelando: a impressão para depois da página atual."));
}

InputBlock::InputBlock()
{
    qApp->installEventFilter(this);
}

InputBlock::~InputBlock()
{
    qApp->removeEventFilter(this);
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Close:
        break;
    default:
        return false;
    }
    // Only what the user did: the program's own events (a test's clicks too) pass.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !event->spontaneous())
        return false;
    // Returning true drops the event. Child widgets of the allowed window pass too, because their
    // top-level window is compared.
    return !m_allowed || widget->window() != m_allowed;
}

} // namespace vorne::print
