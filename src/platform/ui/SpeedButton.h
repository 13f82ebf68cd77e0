#pragma once
// A flat toolbar button (TSpeedButton) in the framework's bold navy face, with a hint and an `&`
// accelerator, greyed (text and glyph) while disabled. click() runs the handler even while the button is disabled (popup-menu items
// rely on it); a click of the user reaches the handler only while it is enabled. Its tooltip is the
// hint with the button's key: the shortcut of the menu item that clicks it, else Alt and the
// caption's `&` letter ("Filtra os dados (Ctrl+F)").
#include "ui/Component.h"
#include "ui/Events.h"

#include <QKeySequence>
#include <QToolButton>

namespace vorne::ui {

class SpeedButton : public QToolButton, public Component {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr, const QString& caption = {}, const QString& hint = {});
    QString className() const override { return QStringLiteral("TSpeedButton"); }

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }
    // The key that clicks the button from elsewhere (a popup-menu item's shortcut).
    const QKeySequence& shortcutKey() const { return m_shortcutKey; }
    void setShortcutKey(const QKeySequence& key) { m_shortcutKey = key; }
    // The key a person presses for it: the shortcut, else Alt and the caption's `&` letter.
    QString keyText() const;
    // What the tooltip shows: the hint, then the key in brackets.
    QString toolTipText() const;
    // A picture beside the caption, or above it.
    void setGlyph(const QIcon& glyph, bool above = false);

    void click(); // hides QAbstractButton::click on purpose: runs the handler whatever the state

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onClick;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    QKeySequence m_shortcutKey;
};

} // namespace vorne::ui
