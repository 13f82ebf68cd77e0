#include "framework/ReportPreviewForm.h"

#include <QVBoxLayout>

namespace vorne::framework {

ReportPreviewForm::ReportPreviewForm(vorne::ui::Application& application, vorne::report::ReportDocument document)
    : Form(application)
{
    setObjectName(QStringLiteral("QRStandardPreview"));
    setBorderStyle(BorderStyle::Sizeable);
    // A child widget, not a dialog of its own: the form is the window.
    Preview = new vorne::report::ReportPreview(std::move(document), this);
    Preview->setWindowFlags(Qt::Widget);
    Preview->setZoomMode(vorne::report::ReportPreview::ZoomMode::WholePage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Preview);
    // The preview's own "Fechar" and Esc close the window, not only the preview inside it.
    connect(Preview, &QDialog::accepted, this, [this] { setModalResult(vorne::ui::ModalResult::Ok); });
    connect(Preview, &QDialog::rejected, this, [this] { setModalResult(vorne::ui::ModalResult::Cancel); });
    setWindowState(Qt::WindowMaximized);
}

} // namespace vorne::framework
