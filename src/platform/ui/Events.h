#pragma once
// Event-handler types shared by forms and controls. Handlers are plain function objects so a
// screen can replace, detach and restore them at run time.
#include <QChar>
#include <QObject>
#include <functional>

namespace vorne::ui {

// Result of a modal display or of a message box.
enum class ModalResult { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// What closing a non-modal form does; the close handler may change it.
enum class CloseAction { None, Hide, Free, Minimize };

using NotifyEvent = std::function<void(QObject* sender)>;
// Setting `key` to a null character swallows the key.
using KeyPressEvent = std::function<void(QObject* sender, QChar& key)>;
// Setting `key` to 0 swallows the key. Keys are Qt::Key values.
using KeyDownEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;
using CloseEvent = std::function<void(QObject* sender, CloseAction& action)>;
using CloseQueryEvent = std::function<void(QObject* sender, bool& canClose)>;

} // namespace vorne::ui
