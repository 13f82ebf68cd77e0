#pragma once
// A popup menu component (TPopupMenu). Attached to a form or control it opens on the context
// click, and its items' shortcuts work while the focus is in that control (KeyRouter).
#include "ui/Component.h"

#include <QKeyCombination>
#include <QMenu>

namespace vorne::ui {

class MenuItem;

class PopupMenu : public QMenu, public Component {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TPopupMenu"); }

    void attachTo(QWidget* widget);
    // The popup menu attached to `widget`, if any.
    static PopupMenu* of(const QWidget* widget);

    QList<MenuItem*> items() const;
    MenuItem* itemForShortcut(QKeyCombination combination) const;
};

} // namespace vorne::ui
