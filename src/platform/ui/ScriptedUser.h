#pragma once
// A user for tests. Installed on an application object it answers the message and input boxes
// (ScriptedDialogs) and drives modal screens: each time a form is shown modally, the next queued
// step runs inside that form's modal loop with the form as argument, acting like a person
// (clicking, typing, selecting) and finally closing the form with a modal result. A step that
// leaves the form open is followed by the next step on the same form. Flows through several
// nested modal windows are therefore scripted as a list of steps in the order the windows open.
// Whatever goes wrong (no step for a modal form, a step that throws, clicking a disabled
// button) ends up in errors(); a modal form without a step is closed with Cancel.
#include "ui/Events.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

namespace vorne::ui {

class Application;
class ComboBox;
class Dialogs;
class Form;
class MenuItem;
class ScriptedDialogs;

class ScriptedUser {
public:
    using Step = std::function<void(Form&)>;

    explicit ScriptedUser(Application& application);
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    ScriptedDialogs& dialogs() { return *m_dialogs; }

    void onModal(Step step);
    std::size_t pendingSteps() const { return m_steps.size(); }
    // Everything that went wrong, the dialogs' own complaints included.
    QStringList errors() const;

    // --- what a person does; every action runs the way the matching Qt event would ---
    void click(QAbstractButton* button); // only an enabled, visible button can be clicked
    void click(MenuItem* item);          // the item picked from its popup menu
    void focus(QWidget* control);
    void type(QWidget* control, const QString& text); // focuses it and replaces its text
    void press(Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void check(QAbstractButton* box, bool checked);
    void select(ComboBox* combo, const QString& itemText);
    void closeWith(Form& form, ModalResult result);
    void closeBox(Form& form); // the window's close box

    // Called by the application object while a modal form waits for its result.
    void modalWaiting(Form& form);

private:
    void runStep(Form& form);

    Application& m_application;
    ScriptedDialogs* m_dialogs; // owned by the application while this user is installed
    std::unique_ptr<Dialogs> m_previousDialogs;
    std::deque<Step> m_steps;
    QStringList m_errors;
};

} // namespace vorne::ui
