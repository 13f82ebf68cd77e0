/*
 * Turns a person's focusing, key presses and typing into Qt events sent straight to a widget.
 * Typing selects the old content and then sends one press and release per character, so the first
 * character replaces it. Keys end in sendKey(), which delivers synchronously: handlers have run by
 * the time it returns.
 */
#include "ui/UserInput.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

namespace vorne::ui::input {

void focus(QWidget* control)
{
    QWidget* window = control->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // The offscreen platform activates asynchronously; a person's window is already active.
        QApplication::setActiveWindow(window);
    }
    if (control != window)
        control->setFocus(Qt::OtherFocusReason);
}

QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Escape)
        return QStringLiteral("\x1b");
    if (key == Qt::Key_Tab)
        return QStringLiteral("\t");
    // Letter key codes are those of the capitals, so Key_A yields "a"; with Ctrl held the key
    // types nothing.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & Qt::ControlModifier))
        return QString(QChar(key)).toLower();
    return {};
}

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The press may delete the target, for instance by closing its form; the release is then
    // dropped.
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(guard, &release);
    }
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    sendKey(target, key, modifiers, keyText(key, modifiers));
}

void typeText(QWidget* control, const QString& text)
{
    focus(control);
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    // Keys go where the focus really lands when the control hands it to a proxy.
    QWidget* target = control->focusProxy() ? control->focusProxy() : control;
    // With no character to overwrite the selection, Delete removes it.
    if (text.isEmpty()) {
        sendKey(target, Qt::Key_Delete, Qt::NoModifier, {});
        return;
    }
    typeKeys(target, text);
}

void typeKeys(QWidget* target, const QString& text)
{
    for (QChar ch : text) {
        // "a" is sent as Key_A; "ç" gets Key_unknown and travels in the event's text alone.
        const int key = ch.isLetterOrNumber() && ch.unicode() < 128 ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
        sendKey(target, key, Qt::NoModifier, QString(ch));
    }
}

} // namespace vorne::ui::input
