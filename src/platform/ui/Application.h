#pragma once
// The application object of one module (the plug-in has its own; the host may have another).
// It owns the module's global windows and objects (freed in creation order), creates the hidden
// application window on request, runs modal displays in a nested event loop, and is the one place
// where exceptions of event handlers end: `run` catches everything, drops vorne::Abort silently
// and hands any other exception to the replaceable unhandled-exception handler. No exception of a
// handler ever reaches Qt.
#include "ui/Dialogs.h"
#include "ui/Events.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vorne::ui {

class Form;
class ScriptedUser;

class Application : public QObject {
    Q_OBJECT
public:
    using ExceptionHandler = std::function<void(const std::exception&)>;

    Application();
    ~Application() override;

    // The application object whose form (directly or through its parents) holds `object`.
    static Application* of(const QObject* object);

    // --- hidden application window ---
    QWidget* createHandle(); // idempotent
    QWidget* handle() const { return m_handle.get(); }

    // --- owned objects ---
    template <class T>
    T* adopt(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        adoptObject(std::unique_ptr<QObject>(object.release()));
        return raw;
    }
    template <class T, class... Args>
    T* create(Args&&... args)
    {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    void release(QObject* object);      // frees it now
    void releaseLater(QObject* object); // frees it once control is back in the event loop
    void releaseAll();                  // in creation order
    QList<QObject*> ownedObjects() const;

    // --- exceptions ---
    // An empty handler restores the default, which shows the message through dialogs().
    void setExceptionHandler(ExceptionHandler handler);
    void handleException(const std::exception& error) noexcept;

    // Returns false when the handler ended by an exception (already handled).
    template <class F>
    bool run(F&& handler) noexcept
    {
        try {
            std::forward<F>(handler)();
            return true;
        } catch (const std::exception& error) {
            handleException(error);
        } catch (...) {
            handleUnknownException();
        }
        return false;
    }

    // run() under the application of `sender`; for controls reacting to Qt events.
    template <class F>
    static bool dispatch(const QObject* sender, F&& handler) noexcept
    {
        if (Application* app = of(sender))
            return app->run(std::forward<F>(handler));
        return runOrphan(std::function<void()>(std::forward<F>(handler)));
    }

    // Wraps a callable so that it runs under run(); for connecting Qt signals.
    template <class F>
    auto guarded(F handler)
    {
        return [this, handler = std::move(handler)](auto&&... args) {
            run([&] { handler(std::forward<decltype(args)>(args)...); });
        };
    }

    // --- modal display ---
    ModalResult showModal(Form& form);
    int modalLevel() const { return m_modalLevel; }

    // --- services ---
    Dialogs& dialogs() { return *m_dialogs; }
    // Replaces the dialogs service; returns the previous one.
    std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs);

    ScriptedUser* scriptedUser() const { return m_scriptedUser; }
    void setScriptedUser(ScriptedUser* user) { m_scriptedUser = user; }

private:
    void adoptObject(std::unique_ptr<QObject> object);
    void handleUnknownException() noexcept;
    static bool runOrphan(const std::function<void()>& handler) noexcept;
    void showDefault(const std::exception& error);

    std::unique_ptr<QWidget> m_handle;
    std::vector<QPointer<QObject>> m_owned;
    ExceptionHandler m_exceptionHandler;
    std::unique_ptr<Dialogs> m_dialogs;
    ScriptedUser* m_scriptedUser = nullptr;
    int m_modalLevel = 0;
};

} // namespace vorne::ui
