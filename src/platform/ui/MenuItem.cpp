#include "ui/MenuItem.h"

#include "ui/Application.h"
#include "ui/PopupMenu.h"

namespace vorne::ui {

MenuItem::MenuItem(PopupMenu* menu, const QString& caption, const QKeySequence& shortCut)
    : QAction(menu), m_caption(caption), m_shortCut(shortCut)
{
    updateText();
    if (menu)
        menu->addAction(this);
    connect(this, &QAction::triggered, this, [this] { Application::dispatch(this, [this] { click(); }); });
}

void MenuItem::setCaption(const QString& caption)
{
    m_caption = caption;
    updateText();
}

void MenuItem::setShortCut(const QKeySequence& shortCut)
{
    m_shortCut = shortCut;
    updateText();
}

void MenuItem::updateText()
{
    const bool separator = m_caption == QLatin1String("-");
    setSeparator(separator);
    // A separator keeps its caption "-" for the screens but shows no text: some styles draw a
    // separator's text beside the line.
    if (separator) {
        setText({});
        return;
    }
    // The shortcut is shown in the menu but handled by the form (KeyRouter), not by Qt.
    QString text = m_caption;
    if (!m_shortCut.isEmpty())
        text += QLatin1Char('\t') + m_shortCut.toString(QKeySequence::NativeText);
    setText(text);
}

void MenuItem::click()
{
    if (isEnabled() && onClick)
        onClick(this);
}

bool MenuItem::setTextProperty(const QString& property, const QString& value)
{
    if (isProperty(property, "Caption")) {
        setCaption(value);
        return true;
    }
    if (isProperty(property, "Hint")) {
        m_hint = value;
        setToolTip(value);
        return true;
    }
    return false;
}

QString MenuItem::textProperty(const QString& property) const
{
    if (isProperty(property, "Caption"))
        return m_caption;
    // QAction makes up a tool tip from its text when none was set; that is not a hint.
    if (isProperty(property, "Hint"))
        return m_hint;
    return {};
}

} // namespace vorne::ui
