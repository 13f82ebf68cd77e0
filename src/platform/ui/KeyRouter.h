#pragma once
// Routes a key pressed in a form the way the screens expect, before the focused control sees it:
// first the shortcuts of the popup menus from the focused control up to the form (an enabled
// item with that shortcut is clicked and the key consumed), then, with key preview on, the form's
// key-down and key-press handlers (which may swallow the key). One filter on the Qt application.
#include <QObject>

class QKeyEvent;

namespace vorne::ui {

class Form;

class KeyRouter : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the running Qt application once.
    static void install();

    // Routes a key event aimed at `target` of `form`; true when it was consumed.
    static bool route(Form& form, QWidget* target, QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace vorne::ui
