/*
 * Gives a Qt tool button its look and its click path: a user's click arrives as Qt's clicked
 * signal, passes through Application::dispatch and ends in click(), which calls onClick. The hint
 * is kept as Qt's own tooltip text, while the key is added at the moment a tooltip is shown, so a
 * changed shortcut or caption needs no update there. Caption and hint can also be reached by
 * property name.
 */
#include "ui/SpeedButton.h"

#include "ui/Application.h"
#include "ui/Look.h"
#include "ui/ToolBar.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace vorne::ui {

SpeedButton::SpeedButton(QWidget* parent, const QString& caption, const QString& hint) : QToolButton(parent)
{
    setAutoRaise(true);
    // Clicking the button leaves the keyboard focus in the field being edited.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(look::buttonFont());
    // Navy while it can be used; a disabled button must look disabled (grey), or a user without
    // a right sees a live "Novo" that does nothing.
    QPalette palette = this->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, look::navy);
        palette.setColor(group, QPalette::WindowText, look::navy);
    }
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, look::disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, look::disabledText);
    setPalette(palette);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setText(caption);
    setToolTip(hint);
    setFixedSize(67, 26);
    // The inner click() is this class's own; QAbstractButton::click would emit clicked again and
    // loop back here.
    connect(this, &QAbstractButton::clicked, this, [this] { Application::dispatch(this, [this] { click(); }); });
    // With another kind of parent, or none, placing the button is left to the caller.
    if (auto* bar = qobject_cast<ToolBar*>(parent))
        bar->append(this);
}

void SpeedButton::setGlyph(const QIcon& glyph, bool above)
{
    setIcon(glyph);
    setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly
                                      : (above ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon));
}

void SpeedButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    // The pointing hand would promise a click that a disabled button does not deliver.
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QString SpeedButton::keyText() const
{
    if (!m_shortcutKey.isEmpty())
        return m_shortcutKey.toString(QKeySequence::NativeText);
    // "&Novo" gives Alt+N; a caption without an accelerator gives an empty text.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text());
    return mnemonic.isEmpty() ? QString() : mnemonic.toString(QKeySequence::NativeText);
}

QString SpeedButton::toolTipText() const
{
    const QString key = keyText();
    if (key.isEmpty())
        return hint();
    // Hint "Salva" with key Ctrl+S gives "Salva (Ctrl+S)"; without a hint the key stands alone.
    return hint().isEmpty() ? key : hint() + QStringLiteral(" (") + key + u')';
}

bool SpeedButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = toolTipText();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        // Returning true keeps QToolButton from showing the bare hint instead.
        return true;
    }
    return QToolButton::event(event);
}

void SpeedButton::click()
{
    if (onClick)
        onClick(this);
}

bool SpeedButton::setTextProperty(const QString& property, const QString& value)
{
    if (isProperty(property, "Caption"))
        setCaption(value);
    else if (isProperty(property, "Hint"))
        setHint(value);
    else
        return false;
    return true;
}

QString SpeedButton::textProperty(const QString& property) const
{
    if (isProperty(property, "Caption"))
        return caption();
    if (isProperty(property, "Hint"))
        return hint();
    return {};
}

} // namespace vorne::ui
