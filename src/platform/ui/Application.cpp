/*
 * Keeps a module's adopted objects, ends the exceptions of its event handlers and runs modal
 * forms. Adopted objects sit in a list of guarded pointers, so one deleted elsewhere turns null
 * there instead of dangling. Exceptions go to the installed handler or, without one or when it
 * fails, to a message box of the dialogs service. A modal form waits in a nested event loop until
 * it has a result and agrees to close.
 */
#include "ui/Application.h"

#include "ui/Form.h"
#include "ui/KeypadDecimal.h"
#include "ui/QtDialogs.h"
#include "ui/ScriptedUser.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace vorne::ui {

Application::Application() : m_dialogs(std::make_unique<QtDialogs>())
{
    installKeypadDecimalSeparator();
}

Application::~Application()
{
    releaseAll();
}

Application* Application::of(const QObject* object)
{
    // The walk starts at the object itself and goes up the parents; the nearest form or
    // application decides, and null means neither was found.
    for (const QObject* o = object; o; o = o->parent()) {
        if (auto* form = qobject_cast<const Form*>(o))
            return &form->application();
        if (auto* app = qobject_cast<const Application*>(o))
            return const_cast<Application*>(app);
    }
    return nullptr;
}

QWidget* Application::createHandle()
{
    if (!m_handle) {
        m_handle = std::make_unique<QWidget>();
        m_handle->setObjectName(QStringLiteral("Application"));
        // Keeps this window out of Qt's count of open windows, so it has no say in whether closing
        // the last one ends the program.
        m_handle->setAttribute(Qt::WA_QuitOnClose, false);
        m_handle->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return m_handle.get();
}

void Application::adoptObject(std::unique_ptr<QObject> object)
{
    if (auto* widget = qobject_cast<QWidget*>(object.get()); widget && widget->isWindow())
        widget->setAttribute(Qt::WA_QuitOnClose, false);
    // The guarded pointer does not delete anything; from here on the object is freed by release,
    // releaseLater or releaseAll.
    m_owned.emplace_back(object.release());
}

void Application::release(QObject* object)
{
    if (!object)
        return;
    for (auto& owned : m_owned) {
        if (owned == object) {
            // Cleared before the delete, so that a destructor calling back in here does not find
            // the object again. The empty slot stays in the list, which keeps the index of a
            // running releaseAll valid. An object that was not adopted is left alone.
            owned.clear();
            delete object;
            return;
        }
    }
}

void Application::releaseLater(QObject* object)
{
    // The list needs no update: its guarded pointer turns null once the object is destroyed.
    if (object)
        object->deleteLater();
}

void Application::releaseAll()
{
    // Index loop: freeing one object may release others from the list.
    for (std::size_t i = 0; i < m_owned.size(); ++i) {
        QPointer<QObject> object = m_owned[i];
        m_owned[i].clear();
        delete object.data();
    }
    m_owned.clear();
}

QList<QObject*> Application::ownedObjects() const
{
    QList<QObject*> result;
    for (const auto& owned : m_owned)
        if (owned)
            result.append(owned.data());
    return result;
}

void Application::setExceptionHandler(ExceptionHandler handler)
{
    m_exceptionHandler = std::move(handler);
}

void Application::showDefault(const std::exception& error)
{
    dialogs().messageBox(messageOf(error), MessageIcon::Error, MessageButtons::Ok);
}

void Application::handleException(const std::exception& error) noexcept
{
    if (dynamic_cast<const vorne::Abort*>(&error))
        return;
    try {
        if (m_exceptionHandler)
            m_exceptionHandler(error);
        else
            showDefault(error);
        return;
    } catch (const vorne::Abort&) {
        return;
    } catch (...) {
        // The handler itself failed: fall back to the plain message of the original error.
    }
    try {
        showDefault(error);
    } catch (...) {
        // Nothing is left that could show it; an exception must not reach the event loop.
    }
}

void Application::handleUnknownException() noexcept
{
    handleException(vorne::Exception(Catalogue::tr("Erro desconhecido.")));
}

bool Application::runOrphan(const std::function<void()>& handler) noexcept
{
    // A control outside any form has no application to report to; the error is only printed.
    try {
        handler();
        return true;
    } catch (const vorne::Abort&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "unhandled: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "unhandled exception\n");
    }
    return false;
}

std::unique_ptr<Dialogs> Application::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    // Null brings the Qt dialogs back, so dialogs() can dereference without a check. After the
    // swap the parameter holds the replaced service, which goes to the caller.
    if (!dialogs)
        dialogs = std::make_unique<QtDialogs>();
    std::swap(dialogs, m_dialogs);
    return dialogs;
}

ModalResult Application::showModal(Form& form)
{
    QPointer<Form> guard(&form);
    if (form.isModal())
        throw vorne::Exception(Catalogue::tr("Janela já está em exibição modal."));
    // Qt ignores a change of modality on a visible window until it is hidden and shown again.
    if (form.isVisible())
        form.hide();
    form.m_modalResult = ModalResult::None;
    QEventLoop loop;
    form.m_modalLoop = &loop;
    form.setWindowModality(Qt::ApplicationModal);
    ++m_modalLevel;

    // Undoes the modal state on every way out, exceptions included. The guarded pointer covers a
    // form that was destroyed while it was displayed.
    struct Restore {
        Application& app;
        QPointer<Form>& form;
        ~Restore()
        {
            --app.m_modalLevel;
            if (form) {
                form->m_modalLoop = nullptr;
                form->hide();
                form->setWindowModality(Qt::NonModal);
            }
        }
    } restore{*this, guard};

    form.show();
    form.bringToFront();

    // Each turn waits until a result is set, then asks closeModal; a refusal resets the result to
    // None and the wait starts again. A result already set while the form was being shown skips
    // the wait. A form destroyed during the wait counts as Cancel.
    for (;;) {
        if (!guard)
            return ModalResult::Cancel;
        if (guard->m_modalResult == ModalResult::None) {
            if (m_scriptedUser)
                m_scriptedUser->modalWaiting(*guard);
            if (loop.exec() < 0 || !guard) // the event loop of the whole application was ended
                return guard ? (guard->m_modalResult = ModalResult::Cancel) : ModalResult::Cancel;
            continue;
        }
        if (guard->closeModal())
            break;
        guard->m_modalResult = ModalResult::None;
    }
    return guard->m_modalResult;
}

} // namespace vorne::ui
