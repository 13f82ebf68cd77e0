/*
 * Shows the library's message, input and save boxes with Qt's standard dialogs and waits for the
 * answer. Both message calls meet in messageBoxWithDetail(), where the library's icon and button
 * sets are mapped to Qt's and the pressed button is mapped back. Each box blocks the caller in
 * exec() and takes the active window as its parent.
 */
#include "ui/QtDialogs.h"

#include "core/Catalogue.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace vorne::ui {

namespace {

// A modal window comes first, so that a box opened from a modal form belongs to that form. Null
// when no window of the application is active; the box then has no parent.
QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
    // Both sets have the same buttons; messageBoxWithDetail() sets the differing default.
    case MessageButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

ModalResult resultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return ModalResult::Ok;
    case QMessageBox::Yes: return ModalResult::Yes;
    case QMessageBox::No: return ModalResult::No;
    // Covers the Cancel button and any result not listed above.
    default: return ModalResult::Cancel;
    }
}

} // namespace

ModalResult QtDialogs::messageBox(const QString& text, MessageIcon icon, MessageButtons buttons,
                                  const QString& caption)
{
    return messageBoxWithDetail(text, {}, icon, buttons, caption);
}

ModalResult QtDialogs::messageBoxWithDetail(const QString& text, const QString& detail, MessageIcon icon,
                                            MessageButtons buttons, const QString& caption)
{
    // Text and detail are translated here, so callers pass them untranslated. A given caption is
    // shown as it is.
    QMessageBox box(qtIcon(icon), caption.isEmpty() ? defaultCaption(icon) : caption, Catalogue::translated(text),
                    qtButtons(buttons), dialogParent());
    box.setInformativeText(Catalogue::translated(detail));
    if (buttons == MessageButtons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    // Without this, closing a box while no other window is open could make Qt end the application.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    return resultOf(box.exec());
}

std::optional<QString> QtDialogs::inputQuery(const QString& caption, const QString& prompt, const QString& value)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    // An empty text that was confirmed comes back as an empty string; only a cancelled box gives
    // nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::saveFileName(const QString& caption, const QString& suggested, const QString& filters)
{
    // `suggested` may be a full path: Qt opens its folder and fills in the file name.
    QFileDialog dialog(dialogParent(), caption, suggested, filters);
    dialog.setObjectName(QStringLiteral("SalvarArquivo"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    // In save mode Qt's dialog by default asks before accepting an existing file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace vorne::ui
