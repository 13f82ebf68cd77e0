#pragma once
// How the scenario runner sees and touches the screens: the window on top, a control of it by
// the name the screens give it (or a visible caption), the text it shows, whether a person can
// use it, and key names as scenarios write them ("Ctrl+Del", "Alt+Enter", "F3", "Esc").
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QWidget>
#include <optional>

namespace vorne::host::scenario {

// The window a person would act on: the modal one on top, else the most recently shown or
// activated top-level window that is still visible.
class WindowStack : public QObject {
    Q_OBJECT
public:
    explicit WindowStack(QObject* parent = nullptr);
    QWidget* top() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_windows; // bottom to top
};

// The window's object name and its screen class name (TF_..., QMessageBox...).
bool windowIs(const QWidget* window, const QString& name);
QString describeWindow(const QWidget* window);

// A control of `window` by component or object name; with `caption`, a visible button, speed
// button, tab, radio item or check box showing that caption (accelerator marks ignored).
QObject* findControl(QWidget* window, const QString& name);
QObject* findByCaption(QWidget* window, const QString& caption);

// What the control shows to a person (edits, labels, buttons, combo boxes, windows' titles).
std::optional<QString> shownText(QObject* control);
// Whether a person can use it: enabled (with all its parents) and visible; menu items enabled.
bool usable(QObject* control);

// Clicks as a person does: posted, so that a modal window it opens runs its own loop while the
// scenario goes on. Returns an error text, empty when the click was made.
QString click(QObject* control);

// One key of a scenario ("Ctrl+Del"); nullopt when unknown.
std::optional<QKeyCombination> parseKey(const QString& name);

// Removes `&` accelerator marks ("&&" stays one "&").
QString plainCaption(QString caption);

} // namespace vorne::host::scenario
