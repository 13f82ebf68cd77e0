/*
 * Plays a user for tests: it replaces the application's dialogs with scripted ones and runs queued
 * steps on modal forms. When a modal form waits, modalWaiting() schedules runStep(), which takes
 * the next step and schedules itself again while the form stays open. Actions a user could not
 * perform are collected as errors rather than thrown.
 */
#include "ui/ScriptedUser.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/ScriptedDialogs.h"
#include "ui/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace vorne::ui {

ScriptedUser::ScriptedUser(Application& application) : m_application(application)
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The application owns the dialogs from here on; this pointer is valid until the destructor
    // puts the previous ones back.
    m_dialogs = dialogs.get();
    m_previousDialogs = m_application.setDialogs(std::move(dialogs));
    m_application.setScriptedUser(this);
}

ScriptedUser::~ScriptedUser()
{
    m_application.setScriptedUser(nullptr);
    m_application.setDialogs(std::move(m_previousDialogs));
}

void ScriptedUser::onModal(Step step)
{
    m_steps.push_back(std::move(step));
}

QStringList ScriptedUser::errors() const
{
    return m_errors + m_dialogs->errors();
}

void ScriptedUser::modalWaiting(Form& form)
{
    // Runs once the event loop is reached, not inside this call. By then the form may be gone,
    // closed or already answered, hence the checks.
    QTimer::singleShot(0, &form, [this, guard = QPointer<Form>(&form)] {
        if (guard && guard->isModal() && guard->modalResult() == ModalResult::None)
            runStep(*guard);
    });
}

void ScriptedUser::runStep(Form& form)
{
    // Taken now because the form may no longer exist when the error below is written.
    const QString name = form.objectName().isEmpty() ? form.caption() : form.objectName();
    if (m_steps.empty()) {
        m_errors.append(QStringLiteral("no step for the modal form %1").arg(name));
        // Without a result the form would wait for ever and hang the test.
        form.setModalResult(ModalResult::Cancel);
        return;
    }
    // Removed from the queue before it runs: a step may open another modal form, whose runStep()
    // must find the following step at the front.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    focus(&form);
    QPointer<Form> guard(&form);
    try {
        step(form);
    } catch (const std::exception& error) {
        m_errors.append(QStringLiteral("step on %1 threw: %2").arg(name, QString::fromUtf8(error.what())));
        if (guard)
            guard->setModalResult(ModalResult::Cancel);
        return;
    }
    // A step that leaves the form open hands over to the next one. With two steps queued, the
    // first may only type and the second press OK on the same form.
    if (guard && guard->isModal() && guard->modalResult() == ModalResult::None)
        modalWaiting(*guard);
}

void ScriptedUser::click(QAbstractButton* button)
{
    if (!button->isEnabled() || !button->isVisibleTo(button->window())) {
        m_errors.append(QStringLiteral("%1 cannot be clicked").arg(button->objectName()));
        return;
    }
    // The qualified call bypasses a click() of the button's own class and acts as a mouse click
    // would.
    button->QAbstractButton::click();
}

void ScriptedUser::click(MenuItem* item)
{
    if (!item->isEnabled() || !item->isVisible()) {
        m_errors.append(QStringLiteral("%1 cannot be clicked").arg(item->objectName()));
        return;
    }
    // Goes through the triggered signal, and so through Application::dispatch, which calling the
    // item's click() directly would skip.
    item->trigger();
}

void ScriptedUser::focus(QWidget* control)
{
    input::focus(control);
}

void ScriptedUser::type(QWidget* control, const QString& text)
{
    input::typeText(control, text);
}

void ScriptedUser::press(Form& form, int key, Qt::KeyboardModifiers modifiers)
{
    focus(form.focusWidget() ? form.focusWidget() : &form);
    // Asked again because handlers run by the focus change may have moved the focus.
    input::pressKey(form.focusWidget() ? form.focusWidget() : &form, key, modifiers);
}

void ScriptedUser::check(QAbstractButton* box, bool checked)
{
    // A box already in the wanted state is left alone, so its click handler does not run.
    if (box->isChecked() != checked)
        click(box);
}

void ScriptedUser::select(ComboBox* combo, const QString& itemText)
{
    const int index = combo->findText(itemText);
    if (index < 0 || !combo->isEnabled()) {
        m_errors.append(QStringLiteral("%1 cannot select \"%2\"").arg(combo->objectName(), itemText));
        return;
    }
    focus(combo);
    combo->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated, the signal ComboBox runs onChange on.
    emit combo->activated(index);
}

void ScriptedUser::closeWith(Form& form, ModalResult result)
{
    form.setModalResult(result);
}

void ScriptedUser::closeBox(Form& form)
{
    // Calls Qt's close directly, past any close() of Form, as the window's close button would.
    form.QWidget::close();
}

} // namespace vorne::ui
