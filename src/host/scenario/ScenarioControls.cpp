/*
 * Finds, reads and works the controls of a Qt screen for the scenario steps. WindowStack listens
 * to the whole application's events to know which window is in front; the lookup functions then
 * search such a window by name or caption, and usable and shownText judge what they found. click
 * checks usable first and only queues the action, so its effect comes after the return.
 */
#include "host/scenario/ScenarioControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "ui/Component.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/PageControl.h"

namespace vorne::host::scenario {

// Windows shown before this object existed sent their Show events unseen, so they are collected
// here; later ones arrive through the event filter. topLevelWidgets has no stacking order, which
// is why the active window is held back and added last.
WindowStack::WindowStack(QObject* parent) : QObject(parent)
{
    // What is already on screen (the host's main window), the active one on top.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != QApplication::activeWindow() && !qobject_cast<QMenu*>(window))
            m_windows.append(window);
    if (QApplication::activeWindow())
        m_windows.append(QApplication::activeWindow());
    qApp->installEventFilter(this);
}

// Keeps m_windows in order of last use. Popup menus, tooltips and windows marked as not shown on
// screen are left out, since they would hide the real screen from top. The event is only observed:
// returning false lets it go on to its receiver.
bool WindowStack::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowActivate)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || qobject_cast<QMenu*>(widget) || widget->windowType() == Qt::ToolTip
        || widget->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    // Removing before appending keeps one entry for each window and moves a reactivated one to the
    // end: A, B, C becomes A, C, B when B is activated.
    m_windows.removeAll(widget);
    m_windows.append(widget);
    return false;
}

QWidget* WindowStack::top() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Searched from the newest end. Closed windows stay in the list, so an entry may be null (the
    // QPointer of a destroyed window) or hidden, and both are skipped.
    for (qsizetype i = m_windows.size() - 1; i >= 0; --i)
        if (m_windows[i] && m_windows[i]->isVisible())
            return m_windows[i];
    return QApplication::activeWindow();
}

namespace {

QString screenClass(const QObject* object)
{
    // A component gives its own class name; for other objects Qt's name is used, which includes
    // the namespace when the class has one.
    if (auto* component = dynamic_cast<const ui::Component*>(object))
        return component->className();
    return QString::fromLatin1(object->metaObject()->className());
}

QString captionOf(QObject* object)
{
    if (auto* sheet = qobject_cast<ui::TabSheet*>(object))
        return sheet->caption();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    return {};
}

} // namespace

bool windowIs(const QWidget* window, const QString& name)
{
    return window && (window->objectName() == name || screenClass(window) == name);
}

QString describeWindow(const QWidget* window)
{
    if (!window)
        return QStringLiteral("nenhuma janela");
    return QStringLiteral("%1 (%2, \"%3\")").arg(window->objectName(), screenClass(window), window->windowTitle());
}

QString plainCaption(QString caption)
{
    // The doubled mark is parked as a control character while single marks are removed, then put
    // back as one: "&Salvar && sair" becomes "Salvar & sair".
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption.trimmed();
}

QObject* findControl(QWidget* window, const QString& name)
{
    if (!window)
        return nullptr;
    if (window->objectName() == name)
        return window;
    // The form's component lookup comes before Qt's child search, so a component wins over a child
    // object of the same name.
    if (auto* form = qobject_cast<ui::Form*>(window))
        if (QObject* component = form->findComponent(name))
            return component;
    return window->findChild<QObject*>(name);
}

// Both captions go through plainCaption and are compared without case, so "salvar" finds
// "&Salvar". With several matches the first in findChildren order is returned; null means no
// visible match.
QObject* findByCaption(QWidget* window, const QString& caption)
{
    if (!window)
        return nullptr;
    const QString wanted = plainCaption(caption);
    for (QObject* object : window->findChildren<QObject*>()) {
        auto* widget = qobject_cast<QWidget*>(object);
        const bool candidate = qobject_cast<QAbstractButton*>(object) || qobject_cast<ui::TabSheet*>(object);
        if (!candidate)
            continue;
        // A tab page is visible through its tab, not its widget.
        const bool visible = qobject_cast<ui::TabSheet*>(object) ? static_cast<ui::TabSheet*>(object)->tabVisible()
                                                               : widget->isVisible();
        if (visible && plainCaption(captionOf(object)).compare(wanted, Qt::CaseInsensitive) == 0)
            return object;
    }
    return nullptr;
}

// The order of the tests matters: a message box is also a window, so it must be asked for its text
// before the last test returns a window's title. An empty optional means the control is of no kind
// that shows text, which is different from showing an empty text.
std::optional<QString> shownText(QObject* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* box = qobject_cast<QMessageBox*>(control))
        return box->text();
    if (auto* sheet = qobject_cast<ui::TabSheet*>(control))
        return sheet->caption();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return plainCaption(button->text());
    if (auto* item = qobject_cast<ui::MenuItem*>(control))
        return plainCaption(item->caption());
    if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow())
        return widget->windowTitle();
    return std::nullopt;
}

bool usable(QObject* control)
{
    if (auto* item = qobject_cast<QAction*>(control))
        return item->isEnabled() && item->isVisible();
    // An inactive page is a hidden widget though its tab can still be clicked, so the tab and the
    // page control are checked instead of the page's own visibility.
    if (auto* sheet = qobject_cast<ui::TabSheet*>(control))
        return sheet->isEnabled() && sheet->tabVisible() && sheet->pageControl()->isEnabled()
               && sheet->pageControl()->isVisible();
    if (auto* widget = qobject_cast<QWidget*>(control))
        return widget->isEnabled() && widget->isVisible();
    return false;
}

// The control must not be null, because the error texts read its name. Each timer has the control
// as its context, so Qt drops the queued call if the control is destroyed first and the captured
// pointer is not used.
QString click(QObject* control)
{
    if (!usable(control))
        return QStringLiteral("%1 não pode ser clicado (desabilitado ou invisível)").arg(control->objectName());
    QPointer<QObject> guard(control);
    if (auto* sheet = qobject_cast<ui::TabSheet*>(control)) {
        QTimer::singleShot(0, sheet, [sheet] { sheet->pageControl()->setActivePage(sheet); });
        return {};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // QAbstractButton::click, the way a mouse click arrives: only an enabled button reacts.
        QTimer::singleShot(0, button, [button] {
            if (button->isEnabled())
                button->QAbstractButton::click();
        });
        return {};
    }
    if (auto* item = qobject_cast<QAction*>(control)) {
        QTimer::singleShot(0, item, [item] { item->trigger(); });
        return {};
    }
    return QStringLiteral("%1 não é um botão, item de menu ou página").arg(control->objectName());
}

// Modifiers are taken off the front until one part is left: "Ctrl+Del" gives Control and then
// Key_Delete. An unknown modifier rejects the whole name, and so does a lone "+", which splits
// into two empty parts.
std::optional<QKeyCombination> parseKey(const QString& name)
{
    static const QList<std::pair<QString, Qt::Key>> names{
        {QStringLiteral("Ins"), Qt::Key_Insert},     {QStringLiteral("Insert"), Qt::Key_Insert},
        {QStringLiteral("Del"), Qt::Key_Delete},     {QStringLiteral("Delete"), Qt::Key_Delete},
        {QStringLiteral("Enter"), Qt::Key_Return},   {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Esc"), Qt::Key_Escape},     {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Tab"), Qt::Key_Tab},        {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Up"), Qt::Key_Up},          {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},      {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home},      {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("PgUp"), Qt::Key_PageUp},    {QStringLiteral("PgDn"), Qt::Key_PageDown},
        {QStringLiteral("Space"), Qt::Key_Space},    {QStringLiteral("KeypadDecimal"), Qt::Key_Period},
    };
    QStringList parts = name.split(u'+');
    Qt::KeyboardModifiers modifiers;
    while (parts.size() > 1) {
        const QString modifier = parts.takeFirst().trimmed();
        if (modifier.compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0)
            modifiers |= Qt::ControlModifier;
        else if (modifier.compare(QLatin1String("Alt"), Qt::CaseInsensitive) == 0)
            modifiers |= Qt::AltModifier;
        else if (modifier.compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0)
            modifiers |= Qt::ShiftModifier;
        else
            return std::nullopt;
    }
    // The keypad's decimal key is a period with the keypad modifier; keyStep recognises that pair
    // and sends "." as its text.
    const QString key = parts.first().trimmed();
    if (key == QLatin1String("KeypadDecimal"))
        modifiers |= Qt::KeypadModifier;
    for (const auto& [text, code] : names)
        if (key.compare(text, Qt::CaseInsensitive) == 0)
            return QKeyCombination(modifiers, code);
    // The length test leaves "F" alone to be read as the letter. "F3" gives Key_F1 + 2, while
    // "F13" is out of range and ends as unknown.
    if (key.size() > 1 && key.startsWith(u'F')) {
        bool ok = false;
        const int n = key.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12)
            return QKeyCombination(modifiers, Qt::Key(Qt::Key_F1 + n - 1));
    }
    // Qt's codes for printable ASCII keys equal the uppercase character, so "a" and "A" both give
    // Key_A, without adding Shift.
    if (key.size() == 1 && key[0].unicode() < 128 && key[0].isPrint())
        return QKeyCombination(modifiers, Qt::Key(key[0].toUpper().unicode()));
    return std::nullopt;
}

} // namespace vorne::host::scenario
