#pragma once
// A flat toolbar button (TSpeedButton) in the framework's bold navy face, with a hint and an `&`
// accelerator, greyed (text and glyph) while disabled. click() runs the handler even while the button is disabled (popup-menu items
// rely on it); a click of the user reaches the handler only while it is enabled.
#include "Component.h"
#include "Events.h"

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
    // A picture beside the caption, or above it.
    void setGlyph(const QIcon& glyph, bool above = false);

    void click(); // hides QAbstractButton::click on purpose: runs the handler whatever the state

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    NotifyEvent onClick;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace vorne::ui
