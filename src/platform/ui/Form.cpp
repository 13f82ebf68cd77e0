/*
 * Gives windows their component registry, placement, closing rules and keyboard behaviour. Event
 * handlers called from Qt events go through the application's run. Closing has two paths: a
 * non-modal form runs its close handlers and applies their action at once, while a modal form only
 * gets a result that ends its event loop, and closeModal runs the same handlers for it. Setting a
 * modal result therefore does not by itself consult the handlers.
 */
#include "ui/Form.h"

#include "core/Catalogue.h"

#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/KeyRouter.h"
#include "ui/PopupMenu.h"

#include "core/Exception.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

namespace vorne::ui {

namespace {

// Constant-initialised: put in place once by the language layer, read at every show.
constinit Form::WindowTranslation windowTranslation = nullptr;

} // namespace

Form::Form(Application& application) : QWidget(nullptr, Qt::Window), m_application(&application)
{
    init();
}

// The owner becomes the Qt parent, so destroying it destroys this form too; Qt::Window still makes
// it a window of its own.
Form::Form(Form& owner) : QWidget(&owner, Qt::Window), m_application(&owner.application())
{
    init();
}

void Form::init()
{
    // A library window never ends the host's event loop by closing.
    setAttribute(Qt::WA_QuitOnClose, false);
    // This is only the default: assigning another onKeyPress also replaces the handling of Enter.
    onKeyPress = [this](QObject*, QChar& key) { enterKeyPress(key); };
    KeyRouter::install();
}

Form::~Form()
{
    // A form destroyed while shown modally must end its loop, or the code waiting in it would not
    // get control back.
    if (m_modalLoop)
        m_modalLoop->exit(0);
}

// Takes ownership. The name is checked before anything changes, ignoring case as findComponent
// does, so a duplicate throws and the object is destroyed with its pointer. Empty names may
// repeat, but findComponent does not find them.
void Form::registerComponent(std::unique_ptr<QObject> object, const QString& name, const QString& className)
{
    if (!name.isEmpty() && findComponent(name))
        throw vorne::Exception(Catalogue::tr("Já existe um componente chamado %1.").arg(name));
    object->setObjectName(name);
    if (!object->parent()) {
        // Passing the flags matters: setParent with the parent alone resets them, and a component
        // that is a window would become an embedded child.
        if (auto* widget = qobject_cast<QWidget*>(object.get()))
            widget->setParent(this, widget->windowFlags());
        else
            object->setParent(this);
    }
    // From here the Qt parent owns the object. The entry stays after the object is deleted, with a
    // null pointer, which is why the lookups test it.
    m_components.push_back({QPointer<QObject>(object.release()), className});
}

QObject* Form::findComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const auto& entry : m_components)
        if (entry.object && entry.object->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.object.data();
    return nullptr;
}

std::vector<Form::ComponentEntry> Form::components() const
{
    std::vector<ComponentEntry> result;
    result.reserve(m_components.size());
    for (const auto& entry : m_components)
        if (entry.object)
            result.push_back({entry.object.data(), entry.className});
    return result;
}

QString Form::classNameOf(const QObject* object) const
{
    for (const auto& entry : m_components)
        if (entry.object == object)
            return entry.className;
    return {};
}

void Form::setBorderStyle(BorderStyle style)
{
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case BorderStyle::Sizeable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                 | Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::Single:
        flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::Dialog:
        flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::None:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    // setWindowFlags hides the window, so the state must be read first. Showing it again goes
    // through showEvent, including the show handler.
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible)
        show();
}

void Form::centre()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame includes the title bar, and move places the frame's corner. An 800 x 600 frame in
    // a 1920 x 1040 area at the origin goes to (560, 220).
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// Moves the form diagonally until no other visible Form has exactly the same position. Overlapping
// at a different position is accepted.
void Form::stepAsideFromOthers()
{
    const auto taken = [this](const QPoint& place) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this && qobject_cast<Form*>(window) && window->isVisible() && window->pos() == place)
                return true;
        return false;
    };
    QPoint place = pos();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // The limit ends the search when every place tried is taken; the last one is then used.
    for (int step = 0; step < 50 && taken(place); ++step) {
        place += QPoint(cascadeStep, cascadeStep);
        // Off the bottom or the right of the screen: start again from its top left corner.
        if (area.isValid() && (place.x() + width() > area.right() || place.y() + height() > area.bottom()))
            place = area.topLeft();
    }
    move(place);
}

ModalResult Form::showModal()
{
    return m_application->showModal(*this);
}

void Form::setModalResult(ModalResult result)
{
    m_modalResult = result;
    // The loop's exit code carries nothing; the result is in m_modalResult. None is stored without
    // ending the loop, which allows a reset.
    if (m_modalLoop && result != ModalResult::None)
        m_modalLoop->exit(0);
}

// The query comes first, and a veto skips onClose. Without handlers the answer is Hide; None means
// the form stays open.
CloseAction Form::runCloseHandlers()
{
    bool canClose = true;
    if (onCloseQuery)
        onCloseQuery(this, canClose);
    if (!canClose)
        return CloseAction::None;
    CloseAction action = CloseAction::Hide;
    if (onClose)
        onClose(this, action);
    return action;
}

void Form::applyCloseAction(CloseAction action)
{
    switch (action) {
    case CloseAction::None:
        break;
    case CloseAction::Hide:
        hide();
        break;
    case CloseAction::Minimize:
        showMinimized();
        break;
    case CloseAction::Free:
        hide();
        // Deferred, because close may have been called from one of the form's own handlers, which
        // still has to return.
        deleteLater();
        break;
    }
}

void Form::close()
{
    if (isModal()) {
        setModalResult(ModalResult::Cancel);
        return;
    }
    applyCloseAction(runCloseHandlers());
}

bool Form::closeModal()
{
    // Starts as None, so when run reports failure the form is not closed.
    CloseAction action = CloseAction::None;
    if (!m_application->run([&] { action = runCloseHandlers(); }))
        return false;
    if (action == CloseAction::None)
        return false;
    // Hide and Minimize only give true here; unlike applyCloseAction, this method does not hide
    // the window itself.
    if (action == CloseAction::Free)
        deleteLater();
    return true;
}

void Form::bringToFront()
{
    raise();
    activateWindow();
}

void Form::selectNextControl(bool forward)
{
    focusNextPrevChild(forward);
}

// Enter acts like Tab, except in multi-line editors, where it must stay a line break. In a grid it
// moves to the next column and the focus stays there. Clearing the key swallows it.
void Form::enterKeyPress(QChar& key)
{
    if (key != QChar(u'\r'))
        return;
    QWidget* focused = focusWidget();
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return;
    key = QChar();
    if (auto* grid = qobject_cast<DBGrid*>(focused)) {
        grid->selectNextColumn();
        return;
    }
    selectNextControl();
}

PopupMenu* Form::popupMenu() const
{
    return m_popupMenu;
}

void Form::setPopupMenu(PopupMenu* menu)
{
    m_popupMenu = menu;
    if (menu)
        menu->attachTo(this);
}

bool Form::setTextProperty(const QString& property, const QString& value)
{
    if (!isProperty(property, "Caption"))
        return false;
    setCaption(value);
    return true;
}

QString Form::textProperty(const QString& property) const
{
    return isProperty(property, "Caption") ? caption() : QString();
}

void Form::setWindowTranslation(WindowTranslation translate)
{
    windowTranslation = translate;
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window. They
    // must not move the form or run onShow again.
    if (event->spontaneous())
        return;
    if (m_position == Position::ScreenCenter)
        centre();
    // After centring, so that several centred forms do not cover each other exactly. Modal forms
    // keep their place.
    if (!isModal())
        stepAsideFromOthers();
    if (onShow)
        m_application->run([this] { onShow(this); });
    // After the show handler, so what it wrote (captions that follow the permissions...) is shown
    // in the language in force too.
    if (windowTranslation)
        windowTranslation(this);
}

// Minimising arrives as a spontaneous event and does not end the modal display. A result already
// chosen is kept, so hiding after Ok does not turn it into Cancel.
void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding a modal form from code ends its modal display like closing it.
    if (!event->spontaneous() && isModal() && m_modalResult == ModalResult::None)
        setModalResult(ModalResult::Cancel);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box: the form decides through its handlers; Qt must not close it on its own.
    event->ignore();
    m_application->run([this] { close(); });
}

bool Form::event(QEvent* event)
{
    // Qt handles the event before onActivate runs, and its answer is returned whatever the handler
    // did.
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && onActivate)
        m_application->run([this] { onActivate(this); });
    return result;
}

} // namespace vorne::ui
