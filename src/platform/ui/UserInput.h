#pragma once
// What a person's hands do to a control, as the matching Qt events: focusing it (its window
// becomes the active one), pressing a key, typing a text over its whole content. Shared by the
// scripted user of the tests and the host's scenario runner.
#include <QString>
#include <Qt>

class QWidget;

namespace vorne::ui::input {

void focus(QWidget* control);
// A key press and its release; the text a key types is derived when not given.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text);
// Focuses the control, selects its whole text and types `text` key by key (an empty text deletes).
void typeText(QWidget* control, const QString& text);
// Types `text` key by key where the cursor is.
void typeKeys(QWidget* target, const QString& text);
// The text a key types (Enter, Esc and printable keys without Ctrl); empty for the others.
QString keyText(int key, Qt::KeyboardModifiers modifiers);

} // namespace vorne::ui::input
