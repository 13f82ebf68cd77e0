/*
 * Links popup menus to widgets through a dynamic property on the widget, which of() reads back. A
 * widget has at most one menu, the last one attached.
 */
#include "ui/PopupMenu.h"

#include "ui/MenuItem.h"

#include <QVariant>

namespace vorne::ui {

static const char* const kPopupProperty = "vornePopupMenu";

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

void PopupMenu::attachTo(QWidget* widget)
{
    widget->setProperty(kPopupProperty, QVariant::fromValue<QObject*>(this));
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](const QPoint& pos) {
        // The connection of a menu attached earlier stays in place; this test lets only the
        // current one open.
        if (of(widget) == this)
            popup(widget->mapToGlobal(pos));
    });
}

PopupMenu* PopupMenu::of(const QWidget* widget)
{
    return qobject_cast<PopupMenu*>(widget->property(kPopupProperty).value<QObject*>());
}

QList<MenuItem*> PopupMenu::items() const
{
    QList<MenuItem*> result;
    for (QAction* action : actions())
        if (auto* item = qobject_cast<MenuItem*>(action))
            result.append(item);
    return result;
}

MenuItem* PopupMenu::itemForShortcut(QKeyCombination combination) const
{
    for (MenuItem* item : items()) {
        const QKeySequence& shortcut = item->shortCut();
        if (shortcut.isEmpty())
            continue;
        // Only the first key of a multi-key shortcut counts. Keypad Enter is turned into Return on
        // the item's side only, so a Ctrl+Enter item is found by passing Ctrl+Return.
        QKeyCombination own = shortcut[0];
        if (own.key() == Qt::Key_Enter)
            own = QKeyCombination(own.keyboardModifiers(), Qt::Key_Return);
        if (own == combination)
            return item;
    }
    return nullptr;
}

} // namespace vorne::ui
