#pragma once
// Base of every window of the library. A form owns its components in creation order, each under
// a unique component name and with its exact class name, so screens can find them by name and
// walk them by class. Show, activate, close and key handlers are replaceable function objects.
// Handlers called by Qt events run under the application object; handlers called from code
// (close(), a button's click()) let their exceptions reach the caller.
//
// Closing: a non-modal form runs its close handlers and applies the close action (hide by
// default, so a closed library window stays alive and never ends the host's event loop); a modal
// form ends its modal loop with the modal result Cancel and the loop runs the handlers.
//
// A form shown non-modally where another visible form already stands moves down and to the right
// by cascadeStep, so two lists opened one after the other never hide each other.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <type_traits>
#include <vector>

class QEventLoop;

namespace vorne::ui {

class Application;
class PopupMenu;

class Form : public QWidget, public Component {
    Q_OBJECT
public:
    enum class Position { Designed, ScreenCenter };
    enum class BorderStyle { Sizeable, Single, Dialog, None };

    struct ComponentEntry {
        QObject* object;
        QString className;
    };

    // A top-level window; usually adopted by the application object.
    explicit Form(Application& application);
    // A window owned by another form and freed with it.
    explicit Form(Form& owner);
    ~Form() override;

    Application& application() const { return *m_application; }
    QString className() const override { return QStringLiteral("TForm"); }

    // --- components ---
    template <class T, class... Args>
    T* create(const QString& name, Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<QObject, T>);
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        const QString cls = raw->className();
        registerComponent(std::unique_ptr<QObject>(object.release()), name, cls);
        return raw;
    }
    // Registers an object of another layer (a query, a data source) under its class name.
    template <class T>
    T* own(std::unique_ptr<T> object, const QString& name, const QString& className)
    {
        T* raw = object.get();
        registerComponent(std::unique_ptr<QObject>(object.release()), name, className);
        return raw;
    }
    QObject* findComponent(const QString& name) const;
    template <class T>
    T* component(const QString& name) const
    {
        return qobject_cast<T*>(findComponent(name));
    }
    std::vector<ComponentEntry> components() const; // live ones, in creation order
    QString classNameOf(const QObject* object) const; // empty when not a component of this form

    // --- look and placement ---
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setClientSize(int width, int height) { resize(width, height); }
    void setPosition(Position position) { m_position = position; }
    void setBorderStyle(BorderStyle style);
    void centre();
    static constexpr int cascadeStep = 24;

    // --- showing and closing ---
    ModalResult showModal();
    bool isModal() const { return m_modalLoop != nullptr; }
    ModalResult modalResult() const { return m_modalResult; }
    void setModalResult(ModalResult result);
    void close(); // hides QWidget::close on purpose: the close handlers and action apply
    void bringToFront();

    // --- keys ---
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Moves the focus to the next (or previous) control in tab order.
    void selectNextControl(bool forward = true);
    // The framework's Enter key: moves to the next control, except in a memo (a line break) and
    // in a data grid (the next column, wrapping). The default key-press handler.
    void enterKeyPress(QChar& key);

    PopupMenu* popupMenu() const;
    void setPopupMenu(PopupMenu* menu);

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

    // Event handlers (empty means none).
    NotifyEvent onShow;
    NotifyEvent onActivate;
    CloseQueryEvent onCloseQuery;
    CloseEvent onClose;
    KeyPressEvent onKeyPress;
    KeyDownEvent onKeyDown;
    // After the window translator wrote the texts in the language in force (first show, language
    // change): places what follows their length, such as controls kept clear of their labels.
    NotifyEvent onTranslated;

    // The window translator of the language layer, which puts itself here when installed
    // (lang::WindowTranslator::install()): every form runs it once shown, after its show handler.
    // Without one, forms show their texts as written.
    using WindowTranslation = void (*)(QWidget* window);
    static void setWindowTranslation(WindowTranslation translate);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class Application;

    void init();
    // Moves off the place of any other visible form (see cascadeStep).
    void stepAsideFromOthers();
    void registerComponent(std::unique_ptr<QObject> object, const QString& name, const QString& className);
    // Runs the close-query and close handlers; returns the action to take (None: stay open).
    CloseAction runCloseHandlers();
    void applyCloseAction(CloseAction action);
    // Called by the modal loop of the application once a modal result is set; false keeps it open.
    bool closeModal();

    struct Entry {
        QPointer<QObject> object;
        QString className;
    };

    Application* m_application;
    std::vector<Entry> m_components;
    QPointer<PopupMenu> m_popupMenu;
    Position m_position = Position::Designed;
    bool m_keyPreview = false;
    ModalResult m_modalResult = ModalResult::None;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace vorne::ui
