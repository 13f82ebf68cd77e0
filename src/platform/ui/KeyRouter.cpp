/*
 * Filters key presses on the Qt application, picks the one delivery aimed at the focused widget of
 * a Form and hands it to route(). That tries menu shortcuts, then F1, then the form's handlers,
 * and stops at the first that consumes the key.
 */
#include "ui/KeyRouter.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/HelpWindow.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace vorne::ui {

void KeyRouter::install()
{
    // The QPointer becomes null when the Qt application deletes the filter, so a later application
    // object gets a new one.
    static QPointer<KeyRouter> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || (installed && installed->parent() == app))
        return;
    installed = new KeyRouter(app); // owned by the Qt application
    app->installEventFilter(installed);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* form = qobject_cast<Form*>(widget->window());
    if (!form)
        return false;
    // A key the focused control ignores travels up to its parents; route it only once.
    QWidget* target = form->focusWidget() ? form->focusWidget() : form;
    if (widget != target)
        return false;
    return route(*form, widget, static_cast<QKeyEvent*>(event));
}

// Treats keypad Enter as Return and drops the keypad modifier, so one shortcut matches both keys.
static QKeyCombination combinationOf(const QKeyEvent* event)
{
    int key = event->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    return QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(key));
}

bool KeyRouter::route(Form& form, QWidget* target, QKeyEvent* event)
{
    Application& app = form.application();
    const QKeyCombination combination = combinationOf(event);
    // The nearest menu wins; a disabled item lets the search go on upwards, and it ends at the
    // form.
    for (QWidget* w = target; w; w = (w == &form) ? nullptr : w->parentWidget()) {
        PopupMenu* menu = PopupMenu::of(w);
        if (!menu)
            continue;
        if (MenuItem* item = menu->itemForShortcut(combination); item && item->isEnabled()) {
            QPointer<MenuItem> guard(item);
            app.run([&] { guard->click(); });
            return true;
        }
    }
    // F1 on any window: its help page, unless its menu gave the key a command of its own.
    if (combination == QKeyCombination(Qt::Key_F1)) {
        app.run([&] { showHelp(form); });
        return true;
    }
    if (!form.keyPreview())
        return false;
    QPointer<Form> guard(&form);
    if (form.onKeyDown) {
        // A handler swallows the key by setting it to 0; any other change to it does not reach the
        // control, which gets the original event.
        int key = event->key();
        if (!app.run([&] { form.onKeyDown(target, key, event->modifiers()); }) || key == 0)
            return true;
    }
    // The key-down handler may have destroyed the form, and reading its next handler would then
    // touch a dead object.
    if (!guard)
        return true;
    const QString text = event->text();
    if (form.onKeyPress && !text.isEmpty()) {
        QChar key = text.at(0);
        if (!app.run([&] { form.onKeyPress(target, key); }) || key.isNull())
            return true;
    }
    return false;
}

} // namespace vorne::ui
