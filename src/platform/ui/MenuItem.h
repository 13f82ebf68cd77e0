#pragma once
// A menu item (TMenuItem): caption with `&` accelerator, shortcut, enabled state and a click
// handler. click() runs the handler only while the item is enabled; the item's handler usually
// clicks a button, whose own click() runs even when that button is disabled.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QAction>
#include <QKeySequence>

namespace vorne::ui {

class PopupMenu;

class MenuItem : public QAction, public Component {
    Q_OBJECT
public:
    // A caption of "-" makes a separator.
    explicit MenuItem(PopupMenu* menu, const QString& caption = {}, const QKeySequence& shortCut = {});
    QString className() const override { return QStringLiteral("TMenuItem"); }

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const QKeySequence& shortCut() const { return m_shortCut; }
    void setShortCut(const QKeySequence& shortCut);

    void click();

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onClick;

private:
    void updateText();

    QString m_caption;
    QKeySequence m_shortCut;
    QString m_hint;
};

} // namespace vorne::ui
