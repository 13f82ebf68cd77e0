#include "SpeedButton.h"

#include "Application.h"
#include "Look.h"
#include "ToolBar.h"

namespace vorne::ui {

SpeedButton::SpeedButton(QWidget* parent, const QString& caption, const QString& hint) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(look::buttonFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, look::navy);
    palette.setColor(QPalette::WindowText, look::navy);
    setPalette(palette);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setText(caption);
    setToolTip(hint);
    setFixedSize(67, 26);
    connect(this, &QAbstractButton::clicked, this, [this] { Application::dispatch(this, [this] { click(); }); });
    if (auto* bar = qobject_cast<ToolBar*>(parent))
        bar->append(this);
}

void SpeedButton::setGlyph(const QIcon& glyph, bool above)
{
    setIcon(glyph);
    setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly
                                      : (above ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon));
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
