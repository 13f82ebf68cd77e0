/*
 * Replays a list of scenario steps against the running application, one step per timer tick.
 * runNext hands the current step to runStep, which picks the verb's method; its Result says
 * whether to go on, try again shortly or stop the scenario. Steps that touch the screen mostly
 * queue their action and return, so a modal window opened by it runs its own event loop while the
 * timers keep the scenario moving. Meanwhile the event filter records message boxes as they
 * appear, for the answer and message steps. After the last step the leftover modal windows are
 * closed and the application exits with 1 if anything failed, else 0.
 */
#include "host/scenario/ScenarioRunner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

#include "core/Exception.h"
#include "data/Query.h"
#include "host/HostCommandLine.h"
#include "host/HostMainWindow.h"
#include "host/HostSession.h"
#include "host/PrintSettings.h"
#include "host/scenario/ScenarioControls.h"
#include "host/scenario/SlowPrinter.h"
#include "host/TF_Fretes_CTRC.h"
#include "ui/DBGrid.h"
#include "ui/Form.h"
#include "ui/SpeedButton.h"
#include "ui/UserInput.h"

// Qt's own route of a key through the application's shortcuts (menu actions, QShortcut), as a
// key typed at the keyboard takes it; the test library uses the same entry point.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace vorne::host {

using namespace scenario;

namespace {

constexpr int kStepPause = 10;  // ms between steps: what the previous step posted runs first
constexpr int kRetryPause = 20; // ms between tries of a waiting step

// Accepts null: the casts then yield null and the last search is guarded, so the result is empty.
// The result is also empty for a window that is no message window, which callers use to leave the
// text out of their report.
QString messageText(QWidget* box)
{
    if (auto* message = qobject_cast<QMessageBox*>(box))
        return message->informativeText().isEmpty() ? message->text() : message->text() + '\n' + message->informativeText();
    if (auto* input = qobject_cast<QInputDialog*>(box))
        return input->labelText();
    // The module's message window shows its text in a memo.
    if (box) {
        if (auto* memo = box->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
            return memo->toPlainText();
    }
    return {};
}

// Only these two Qt classes are counted and recorded by the event filter. A window with a Memo1
// has a text for messageText but is not a box here, so a scenario reaches it with the window and
// click steps.
bool isBox(QWidget* widget)
{
    return qobject_cast<QMessageBox*>(widget) || qobject_cast<QInputDialog*>(widget);
}

// A button's standard role named as the boxes show it in Portuguese (or in English, before the
// workstation has Qt's translations).
QDialogButtonBox::StandardButton standardFor(const QString& caption)
{
    // Lets a scenario written with "Não" answer a box whose button reads "No", and the reverse.
    // NoButton means the caption names no standard role, so answerBox can match only by the
    // button's own text.
    static const QList<std::pair<QString, QDialogButtonBox::StandardButton>> names{
        {QStringLiteral("Sim"), QDialogButtonBox::Yes},       {QStringLiteral("Yes"), QDialogButtonBox::Yes},
        {QStringLiteral("Não"), QDialogButtonBox::No},        {QStringLiteral("No"), QDialogButtonBox::No},
        {QStringLiteral("OK"), QDialogButtonBox::Ok},         {QStringLiteral("Cancelar"), QDialogButtonBox::Cancel},
        {QStringLiteral("Cancel"), QDialogButtonBox::Cancel}, {QStringLiteral("Fechar"), QDialogButtonBox::Close},
        {QStringLiteral("Close"), QDialogButtonBox::Close},
    };
    for (const auto& [name, button] : names)
        if (caption.compare(name, Qt::CaseInsensitive) == 0)
            return button;
    return QDialogButtonBox::NoButton;
}

void post(QObject* context, std::function<void()> action)
{
    // Queued and not called directly: an action that opens a modal window does not return until
    // that window closes, and if it ran inside runStep, runNext could not schedule the step that
    // answers the window. The context drops the action if that object is destroyed first.
    QTimer::singleShot(0, context, std::move(action));
}

} // namespace

// The window stack is created here, before the scenario starts, so that it sees the windows that
// the steps open. The filter goes on the application object and so also sees boxes shown from
// nested event loops.
ScenarioRunner::ScenarioRunner(HostMainWindow& window, HostSession& session, std::vector<ScenarioStep> steps)
    : m_window(window), m_session(session), m_steps(std::move(steps)), m_out(stdout),
      m_windows(std::make_unique<WindowStack>())
{
    qApp->installEventFilter(this);
}

// Defined here, where the classes held through unique_ptr are complete, as their deletion needs.
ScenarioRunner::~ScenarioRunner() = default;

// Returns at once; the first step runs when the event loop next turns.
void ScenarioRunner::start()
{
    QTimer::singleShot(kStepPause, this, [this] { runNext(); });
}

// Records each message box at the moment it is shown, so expectMessage can still check its text
// after the box has been closed. Returning false lets the event reach the box and any other
// filter, such as the one in WindowStack.
bool ScenarioRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && isBox(widget)) {
            ++m_messagesShown;
            m_unmatchedMessages.append(messageText(widget));
            if (m_pendingAnswer) {
                // The stored answer is cleared as it is taken, so it serves one box only; a second
                // box stays open until another answer step.
                const QString caption = *std::exchange(m_pendingAnswer, std::nullopt);
                QPointer<QWidget> box(widget);
                // The filter runs before the box itself has handled its Show event, so the click
                // waits for a later turn of the loop. The guard covers a box that is gone by then.
                post(this, [this, box, caption] {
                    if (box && !answerBox(box, caption))
                        fail(QStringLiteral("a caixa \"%1\" não tem o botão %2").arg(messageText(box), caption));
                });
            }
        }
    }
    return false;
}

QWidget* ScenarioRunner::top() const
{
    return m_windows->top();
}

// The window in front is searched first, so its control wins when several open screens use the
// same name. The other visible windows come next, which lets a step reach a control behind the
// front window. Null when no window has it.
QObject* ScenarioRunner::control(const QString& name)
{
    QObject* found = findControl(top(), name);
    if (!found)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && (found = findControl(window, name)))
                break;
    return found;
}

// Finds where a typed key would go. The application's focus counts only if it lies in the front
// window. When the application is not the active one, Qt reports no focus widget, but the window
// still remembers which child would get it. The window itself is the last choice, and null is
// returned when there is none.
QWidget* ScenarioRunner::focusTarget()
{
    QWidget* window = top();
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == window)
        return focused;
    if (window && window->focusWidget())
        return window->focusWidget();
    return window;
}

// Runs one try of the current step and schedules the next call itself, so only one chain of timers
// is alive. After Retry the index stays and the same step is run again from its beginning, so a
// step must change nothing before it returns Retry.
void ScenarioRunner::runNext()
{
    if (m_index >= m_steps.size()) {
        finish();
        return;
    }
    const ScenarioStep& step = m_steps[m_index];
    // The clock starts on a step's first try only; restarting it on every retry would keep waitOr
    // from ever reaching its timeout.
    if (!m_waitStarted) {
        m_waitStarted = true;
        m_stepTime.start();
        m_lastSeen.clear();
    }
    Result result = Result::Failed;
    try {
        result = runStep(step);
    } catch (const std::exception& e) {
        // An exception, for example from a database call in sqlStep, becomes a failure that stops
        // the scenario and does not escape into Qt's event loop.
        result = fail(QString::fromUtf8(e.what()), true);
    }
    if (result == Result::Retry) {
        QTimer::singleShot(kRetryPause, this, [this] { runNext(); });
        return;
    }
    m_waitStarted = false;
    // Taken as the step ends, before its queued action has run, so a box which that action opens
    // is counted as new when a following no-message step compares the two numbers.
    m_messagesBeforeStep = m_messagesShown;
    ++m_index;
    if (result == Result::Stop) {
        // The index has already moved past the failed step: with 10 steps and a stop at index 3 it
        // is now 4, and 6 are reported as not run. Setting it to the end makes the next call
        // finish.
        m_out << "cenário interrompido: " << (m_steps.size() - m_index) << " passo(s) não executado(s)" << Qt::endl;
        m_index = m_steps.size();
    }
    QTimer::singleShot(kStepPause, this, [this] { runNext(); });
}

// Counts and prints a failure. Without stop the scenario goes on with the next step, which suits a
// failed check; with stop the rest is given up, because later steps would act on a screen in the
// wrong state.
ScenarioRunner::Result ScenarioRunner::fail(const QString& seen, bool stop)
{
    ++m_failures;
    // The index can be past the end, since a queued answer may fail after the last step. Verb and
    // argument are filled in by one arg call, so a "%1" inside the scenario's own text is not
    // taken for a placeholder.
    const QString line = m_index < m_steps.size()
                             ? QStringLiteral("linha %1: %2 %3").arg(m_steps[m_index].line).arg(m_steps[m_index].verb, m_steps[m_index].argument)
                             : QStringLiteral("fim do cenário");
    m_out << "FALHOU " << line << "\n    visto: " << seen << Qt::endl;
    return stop ? Result::Stop : Result::Failed;
}

// Lets a step wait for something that has yet to appear. Until the timeout it returns Retry and
// prints nothing; after it, the last text seen is reported and the scenario stops. The time counts
// from the step's first try, so a step with several waitOr calls shares one clock among them.
ScenarioRunner::Result ScenarioRunner::waitOr(const QString& seen, int timeoutMs)
{
    if (m_stepTime.elapsed() < timeoutMs)
        return Result::Retry;
    return fail(seen, true);
}

// Picks the method for the verb; short verbs are handled in place. Held means the step is done or
// its action is queued, Failed that the scenario goes on, Stop that it ends, and Retry that the
// step is to be tried again. An unknown verb stops the scenario.
ScenarioRunner::Result ScenarioRunner::runStep(const ScenarioStep& step)
{
    const QString& verb = step.verb;
    const QString& arg = step.argument;
    if (verb == QLatin1String("menu"))
        return menu(arg);
    if (verb == QLatin1String("window"))
        return window(arg);
    if (verb == QLatin1String("focus") || verb == QLatin1String("set")) {
        const NameAndText nt = splitNameAndText(arg);
        QObject* found = control(nt.name);
        auto* widget = qobject_cast<QWidget*>(found);
        if (!widget)
            return waitOr(QStringLiteral("nenhum controle %1 em %2").arg(nt.name, describeWindow(top())), 2000);
        // A control that exists but cannot be used fails at once, without the wait given to one
        // that is not there yet.
        if (!usable(widget))
            return fail(QStringLiteral("%1 está desabilitado ou invisível").arg(nt.name), true);
        QPointer<QWidget> guard(widget);
        const bool typing = verb == QLatin1String("set");
        if (auto* combo = qobject_cast<QComboBox*>(widget); typing && combo && !combo->isEditable()) {
            // A drop-down list: the person picks the item showing that text.
            const int index = combo->findText(nt.text);
            // findText matches the whole item with its case, so a shortened text finds nothing.
            if (index < 0)
                return fail(QStringLiteral("a lista %1 não tem o item \"%2\"").arg(nt.name, nt.text), true);
            post(this, [guard, combo, index] {
                if (!guard)
                    return;
                ui::input::focus(combo);
                combo->setCurrentIndex(index);
                // setCurrentIndex does not emit activated, which Qt sends only for a choice by the
                // user, so it is emitted here for handlers that listen to it.
                emit combo->activated(index);
            });
            return Result::Held;
        }
        post(this, [guard, typing, text = nt.text] {
            if (guard && typing)
                ui::input::typeText(guard, text);
            else if (guard)
                ui::input::focus(guard);
        });
        return Result::Held;
    }
    if (verb == QLatin1String("click"))
        return clickStep(arg);
    if (verb == QLatin1String("type")) {
        // The target is looked up when the action runs, not when the step is read, so a focus
        // change queued by the step before is already in effect.
        post(this, [this, text = arg] {
            if (QWidget* target = focusTarget())
                ui::input::typeKeys(target, text);
        });
        return Result::Held;
    }
    if (verb == QLatin1String("key"))
        return keyStep(arg);
    if (verb == QLatin1String("row") || verb == QLatin1String("rows"))
        return rowStep(arg, verb == QLatin1String("rows"));
    if (verb == QLatin1String("title"))
        return titleStep(arg);
    if (verb == QLatin1String("expect-row"))
        return expectRow(arg);
    if (verb == QLatin1String("answer"))
        return answerStep(arg);
    if (verb == QLatin1String("expect-message"))
        return expectMessage(arg);
    if (verb == QLatin1String("no-message")) {
        if (m_stepTime.elapsed() < 100)
            return Result::Retry; // what the previous step posted has shown its boxes by now
        // Compares counts and not the recorded texts, so older messages that no expect-message
        // step has used up do not make this fail.
        if (m_messagesShown == m_messagesBeforeStep)
            return Result::Held;
        return fail(QStringLiteral("mensagem: %1").arg(m_unmatchedMessages.value(m_unmatchedMessages.size() - 1)));
    }
    if (verb == QLatin1String("expect-text") || verb == QLatin1String("expect-contains"))
        return expectText(arg, verb == QLatin1String("expect-contains"));
    if (verb == QLatin1String("expect-enabled"))
        return expectEnabled(arg);
    if (verb == QLatin1String("sql"))
        return sqlStep(arg);
    if (verb == QLatin1String("language")) {
        // The number is checked before anything is queued, so text that is no number, or a value
        // outside 1 to 3, does not reach the main window.
        bool ok = false;
        const int language = arg.toInt(&ok);
        if (!ok || language < 1 || language > 3)
            return fail(QStringLiteral("idioma %1: use 1, 2 ou 3").arg(arg), true);
        post(this, [this, language] { m_window.selectLanguage(language); });
        return Result::Held;
    }
    if (verb == QLatin1String("print"))
        return printStep(arg);
    if (verb == QLatin1String("screenshot"))
        return screenshot(arg);
    if (verb == QLatin1String("expect-file"))
        return expectFile(arg);
    if (verb == QLatin1String("slow-printer"))
        return slowPrinter(arg);
    if (verb == QLatin1String("select-rows"))
        return selectRows(arg);
    if (verb == QLatin1String("expect-clipboard"))
        return expectClipboard(arg);
    if (verb == QLatin1String("title-menu"))
        return titleMenu(arg);
    if (verb == QLatin1String("context-menu"))
        return contextMenu(arg);
    if (verb == QLatin1String("choose"))
        return chooseStep(arg);
    if (verb == QLatin1String("save-as"))
        return saveAs(arg);
    if (verb == QLatin1String("column-width") || verb == QLatin1String("expect-width"))
        return columnWidth(arg, verb == QLatin1String("expect-width"));
    if (verb == QLatin1String("expect-columns"))
        return expectColumns(arg);
    if (verb == QLatin1String("shell"))
        return shellStep(arg);
    // Waits by retrying, so the event loop keeps running: "wait 500" is tried about every 20 ms
    // until 500 ms have passed.
    if (verb == QLatin1String("wait"))
        return m_stepTime.elapsed() < arg.toInt() ? Result::Retry : Result::Held;
    return fail(QStringLiteral("passo desconhecido"), true);
}

// Walks the main window's menu bar one level per name: for "Arquivo > Sair" it finds "Arquivo" in
// the bar and then "Sair" in its submenu. Case, accelerator marks and a final "..." in the menu's
// text are ignored. A path that does not fit stops the scenario without waiting.
ScenarioRunner::Result ScenarioRunner::menu(const QString& path)
{
    QStringList names = path.split(u'>');
    QList<QAction*> actions = m_window.menuBar()->actions();
    QAction* found = nullptr;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString wanted = names[i].trimmed();
        found = nullptr;
        for (QAction* action : actions) {
            QString caption = plainCaption(action->text());
            if (caption.endsWith(QLatin1String("...")))
                caption.chop(3);
            if (caption.compare(wanted, Qt::CaseInsensitive) == 0 && action->isVisible()) {
                found = action;
                break;
            }
        }
        if (!found)
            return fail(QStringLiteral("não há item \"%1\" no menu").arg(wanted), true);
        if (i + 1 < names.size()) {
            if (!found->menu())
                return fail(QStringLiteral("\"%1\" não abre um submenu").arg(wanted), true);
            actions = found->menu()->actions();
        }
    }
    // found cannot be null here: split gives at least one name even for an empty path, and the
    // loop returns at the first name it cannot find.
    if (!found->isEnabled())
        return fail(QStringLiteral("o item \"%1\" está desabilitado").arg(path), true);
    QPointer<QAction> guard(found);
    post(this, [guard] {
        if (guard)
            guard->trigger();
    });
    return Result::Held;
}

// Waits until the front window has this object name or class name. If another window is in front,
// its message text is added to the report, which shows, for instance, the error box that took the
// expected screen's place.
ScenarioRunner::Result ScenarioRunner::window(const QString& name)
{
    QWidget* current = top();
    if (!windowIs(current, name)) {
        QString seen = QStringLiteral("janela ativa: %1").arg(describeWindow(current));
        if (const QString text = messageText(current); !text.isEmpty())
            seen += QStringLiteral(" com \"%1\"").arg(text);
        return waitOr(seen);
    }
    QPointer<QWidget> guard(current);
    // The window in front by the stack's account need not be the one Qt holds active, so it is
    // given the focus only when the two differ; otherwise the focus stays on the control that has
    // it.
    post(this, [guard] {
        if (guard && QApplication::activeWindow() != guard)
            ui::input::focus(guard);
    });
    return Result::Held;
}

ScenarioRunner::Result ScenarioRunner::clickStep(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    // A quoted argument is a caption and is looked for in the front window only; a plain one is a
    // control name, for which control also tries the other visible windows.
    QObject* found = nt.quoted ? findByCaption(top(), nt.name) : control(nt.name);
    if (!found)
        return waitOr(QStringLiteral("nada chamado \"%1\" em %2").arg(nt.name, describeWindow(top())), 2000);
    const QString error = click(found);
    if (!error.isEmpty())
        return fail(error, true);
    return Result::Held;
}

// All names are parsed before any key is sent, so an unknown one in the middle of the list leaves
// the screen untouched.
ScenarioRunner::Result ScenarioRunner::keyStep(const QString& keys)
{
    QList<QKeyCombination> combinations;
    for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<QKeyCombination> key = parseKey(name);
        if (!key)
            return fail(QStringLiteral("tecla desconhecida: %1").arg(name), true);
        combinations.append(*key);
    }
    // One key per turn of the event loop, each to the control focused at that moment.
    for (const QKeyCombination& key : combinations) {
        post(this, [this, key] {
            // A key can move the focus or close a window, so each key looks up its own target: in
            // "Tab Enter" the Enter goes to the control that Tab reached.
            QPointer<QWidget> target = focusTarget();
            if (!target)
                return;
            const int code = int(key.key());
            const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
            QString text = ui::input::keyText(code, modifiers);
            if (code == Qt::Key_Period && (modifiers & Qt::KeypadModifier))
                text = QStringLiteral(".");
            // Shortcuts get the key first. If one takes it, the key must not be sent to the
            // control too, or it would act twice.
            if (qt_sendShortcutOverrideEvent(target, 0, code, modifiers, text))
                return;
            // Checked again because handling the shortcut event may have destroyed the control.
            if (target)
                ui::input::sendKey(target, code, modifiers, text);
        });
    }
    return Result::Held;
}

// Serves two verbs: rows checks the number of rows, where 0 is valid, and row makes one the
// current row, given by its number from 1 or by a quoted cell text. Both wait for rows that are
// still to be loaded.
ScenarioRunner::Result ScenarioRunner::rowStep(const QString& argument, bool count)
{
    const NameAndText nt = splitNameAndText(argument);
    // A grid, or a list box (its rows are its items).
    auto* grid = qobject_cast<QAbstractItemView*>(control(nt.name));
    if (!grid)
        return waitOr(QStringLiteral("nenhuma grade %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    const int rows = grid->model() ? grid->model()->rowCount() : 0;
    bool ok = false;
    int n = nt.text.toInt(&ok);
    if (!count && nt.text.startsWith(u'"') && nt.text.endsWith(u'"') && nt.text.size() > 1) {
        // `row GRID "text"`: the first row with a cell showing exactly that text.
        const QString wanted = nt.text.mid(1, nt.text.size() - 2);
        // 0 stands for "not found" and also ends both loops at the first match. A match in model
        // row 2 gives n = 3, the same 1-based number a scenario would write.
        n = 0;
        for (int r = 0; r < rows && !n; ++r)
            for (int c = 0; c < grid->model()->columnCount() && !n; ++c)
                if (grid->model()->index(r, c).data().toString().trimmed() == wanted)
                    n = r + 1;
        if (!n)
            return waitOr(QStringLiteral("nenhuma linha mostra \"%1\" (%2 linha(s))").arg(wanted).arg(rows), 2000);
        ok = true;
    }
    if (!ok || n < 0)
        return fail(QStringLiteral("número de linha inválido: %1").arg(nt.text), true);
    if (count)
        return rows == n ? Result::Held : waitOr(QStringLiteral("%1 linha(s)").arg(rows), 2000);
    if (n < 1 || n > rows)
        return waitOr(QStringLiteral("a grade tem %1 linha(s)").arg(rows), 2000);
    QPointer<QAbstractItemView> guard(grid);
    post(this, [guard, n] {
        if (!guard)
            return;
        ui::input::focus(guard);
        // Keeps the current column, so that only the row changes; without a current cell the first
        // column is taken. The model counts from 0, hence n - 1.
        const int column = guard->currentIndex().isValid() ? guard->currentIndex().column() : 0;
        guard->setCurrentIndex(guard->model()->index(n - 1, column));
    });
    return Result::Held;
}

// `title GRID Caption`: clicks the title of the grid's column with that caption.
ScenarioRunner::Result ScenarioRunner::titleStep(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    auto* grid = qobject_cast<ui::DBGrid*>(control(nt.name));
    if (!grid || !grid->model())
        return waitOr(QStringLiteral("nenhuma grade %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    QString caption = nt.text;
    if (caption.size() > 1 && caption.startsWith(u'"') && caption.endsWith(u'"'))
        caption = caption.mid(1, caption.size() - 2);
    for (int section = 0; section < grid->model()->columnCount(); ++section) {
        if (grid->model()->headerData(section, Qt::Horizontal).toString() != caption)
            continue;
        QPointer<ui::DBGrid> guard(grid);
        post(this, [guard, section] {
            // Emits the header's signal directly, so handlers of a title click run without a mouse
            // event and the column need not be scrolled into view.
            if (guard)
                emit guard->horizontalHeader()->sectionClicked(section);
        });
        return Result::Held;
    }
    return fail(QStringLiteral("nenhuma coluna \"%1\" na grade %2").arg(caption, nt.name), true);
}

// `expect-row GRID N TEXT`: row N (1-based) of the grid has a cell showing exactly TEXT (`""`: an empty cell).
ScenarioRunner::Result ScenarioRunner::expectRow(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    auto* grid = qobject_cast<ui::DBGrid*>(control(nt.name));
    if (!grid || !grid->model())
        return waitOr(QStringLiteral("nenhuma grade %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    bool ok = false;
    // The text after the grid's name is cut at its first blank: "3 Duplicata simples" gives row 3
    // and the wanted text "Duplicata simples", whose own blanks are kept.
    const int n = nt.text.section(u' ', 0, 0).toInt(&ok);
    QString wanted = nt.text.section(u' ', 1);
    if (wanted.size() > 1 && wanted.startsWith(u'"') && wanted.endsWith(u'"'))
        wanted = wanted.mid(1, wanted.size() - 2);
    if (!ok || n < 1)
        return fail(QStringLiteral("número de linha inválido: %1").arg(nt.text), true);
    const int rows = grid->model()->rowCount();
    QStringList cells;
    // For a row beyond the last one the loop does not start, so the list of cells stays empty,
    // matches nothing, not even an empty wanted text, and the step waits for the row to arrive.
    for (int c = 0; n <= rows && c < grid->model()->columnCount(); ++c)
        cells << grid->model()->index(n - 1, c).data().toString().trimmed();
    if (cells.contains(wanted))
        return Result::Held;
    return waitOr(QStringLiteral("a linha %1 de %2 mostra: %3").arg(n).arg(rows).arg(cells.join(QLatin1String(" | "))), 2000);
}

// Finds the button by its shown text or by its standard role and queues the click. True means that
// a button was found, not that the box has closed; false lets the caller report the box or try
// another way to close it.
bool ScenarioRunner::answerBox(QWidget* box, const QString& caption)
{
    const QDialogButtonBox::StandardButton standard = standardFor(caption);
    for (QDialogButtonBox* buttons : box->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            const bool byCaption = plainCaption(button->text()).compare(caption, Qt::CaseInsensitive) == 0;
            if (byCaption || (standard != QDialogButtonBox::NoButton && buttons->standardButton(button) == standard)) {
                QPointer<QAbstractButton> guard(button);
                post(this, [guard] {
                    if (guard)
                        guard->click();
                });
                return true;
            }
        }
    }
    return false;
}

// Works in both orders. If a box is the active modal window it is answered now; otherwise the
// caption is kept and the event filter uses it for the next box shown. Only one caption is kept,
// so a second answer step before any box appears replaces the first.
ScenarioRunner::Result ScenarioRunner::answerStep(const QString& caption)
{
    QWidget* current = QApplication::activeModalWidget();
    if (current && isBox(current)) {
        if (!answerBox(current, caption))
            return fail(QStringLiteral("a caixa \"%1\" não tem o botão %2").arg(messageText(current), caption), true);
        return Result::Held;
    }
    m_pendingAnswer = caption;
    return Result::Held;
}

ScenarioRunner::Result ScenarioRunner::expectMessage(const QString& text)
{
    for (qsizetype i = 0; i < m_unmatchedMessages.size(); ++i) {
        if (m_unmatchedMessages[i].contains(text)) {
            // The matched message is used up together with those before it, so messages must be
            // expected in the order they appeared. With A, B and C recorded, expecting B leaves
            // only C. When nothing matches, the list is kept for the next try.
            m_unmatchedMessages.remove(0, i + 1);
            return Result::Held;
        }
    }
    const QString seen = m_unmatchedMessages.isEmpty() ? QStringLiteral("nenhuma mensagem")
                                                       : QStringLiteral("mensagens: ") + m_unmatchedMessages.join(QStringLiteral(" | "));
    return waitOr(seen);
}

// `expect-text NAME TEXT`: the control shows exactly TEXT; `expect-contains NAME TEXT`: TEXT is
// part of what it shows.
ScenarioRunner::Result ScenarioRunner::expectText(const QString& argument, bool part)
{
    const NameAndText nt = splitNameAndText(argument);
    QObject* found = control(nt.name);
    if (!found)
        return waitOr(QStringLiteral("nenhum controle %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    const std::optional<QString> shown = shownText(found);
    if (!shown)
        return fail(QStringLiteral("%1 não mostra texto").arg(nt.name), true);
    // The whole comparison trims only the shown text, while the partial one takes it as it is;
    // both respect case.
    if (part ? shown->contains(nt.text) : shown->trimmed() == nt.text)
        return Result::Held;
    return waitOr(QStringLiteral("\"%1\"").arg(*shown), 2000);
}

ScenarioRunner::Result ScenarioRunner::expectEnabled(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    if (nt.text != QLatin1String("yes") && nt.text != QLatin1String("no"))
        return fail(QStringLiteral("use yes ou no"), true);
    // A caption finds only visible controls, so checking that a hidden one is not usable ("no")
    // needs its name; by caption it would be reported as not found.
    QObject* found = nt.quoted ? findByCaption(top(), nt.name) : control(nt.name);
    if (!found)
        return waitOr(QStringLiteral("nada chamado \"%1\" em %2").arg(nt.name, describeWindow(top())), 2000);
    const bool enabled = usable(found);
    if (enabled == (nt.text == QLatin1String("yes")))
        return Result::Held;
    return waitOr(enabled ? QStringLiteral("habilitado") : QStringLiteral("desabilitado"), 1000);
}

// With "=>" the statement is opened as a query and its first field in the first row must contain
// the expected text; without it the statement is only executed. A waiting query is run again on
// each try, so it can wait for data that the screen is still saving.
ScenarioRunner::Result ScenarioRunner::sqlStep(const QString& argument)
{
    // The last arrow separates the two parts, so an earlier "=>" inside the statement stays part
    // of it.
    const qsizetype arrow = argument.lastIndexOf(QLatin1String("=>"));
    const QString statement = (arrow < 0 ? argument : argument.left(arrow)).trimmed();
    data::Query query;
    query.setDatabaseName(m_session.database().databaseName());
    query.sql().setText(statement);
    if (arrow < 0) {
        query.execSql();
        return Result::Held;
    }
    const QString expected = argument.mid(arrow + 2).trimmed();
    query.open();
    // An empty result gets a text of its own, which a scenario can also expect in order to check
    // that no row exists.
    const QString value = query.isEmpty() || query.fieldCount() == 0 ? QStringLiteral("(nenhuma linha)") : query.field(0)->asString();
    if (value.contains(expected))
        return Result::Held;
    return waitOr(QStringLiteral("\"%1\"").arg(value), 2000);
}

ScenarioRunner::Result ScenarioRunner::printStep(const QString& argument)
{
    // The argument must have exactly three parts split at blanks, so neither the list of numbers
    // nor the file name can contain one.
    const QStringList parts = argument.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return fail(QStringLiteral("use: print quelmar|ostrevin N1,N2,... ARQUIVO"), true);
    const TF_Fretes_CTRC::Layout layout = parseLayout(parts[0]);
    const QList<int> numbers = parseBillNumbers(parts[1]);
    const QString out = parts[2];
    TF_Fretes_CTRC& screen = m_window.openFreightBills();
    // Starts from the host's stored settings and replaces only the output kind, derived from the
    // file name, and the target. They must be applied before the click, because the click is what
    // starts the printing.
    PrintSettings settings = PrintSettings::load(*hostSettings());
    settings.kind = PrintSettings::kindForFile(out);
    settings.target = out;
    screen.applyPrintSettings(settings);
    selectBills(screen, m_session, numbers, std::nullopt);
    ui::SpeedButton* button = layout == TF_Fretes_CTRC::Layout::Quelmar ? screen.B_Quelmar : screen.B_Ostrevin;
    const QString error = click(button);
    return error.isEmpty() ? Result::Held : fail(error, true);
}

ScenarioRunner::Result ScenarioRunner::slowPrinter(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    bool ok = false;
    const int rate = nt.text.toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("use: slow-printer NOME BYTES_POR_SEGUNDO"), true);
    // Kept in a member so that the printer outlives this step and is there for the later ones.
    m_printers.push_back(std::make_unique<SlowPrinter>(nt.name, rate));
    return Result::Held;
}

// Waits for the file to exist and have content, because it may be written after the step that
// caused it. Once it has content, its text is checked a single time: a mismatch counts as a
// failure, but the scenario goes on. Without a text, any content is enough.
ScenarioRunner::Result ScenarioRunner::expectFile(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    QFile file(nt.name);
    if (!file.exists() || file.size() == 0)
        return waitOr(QStringLiteral("%1 não existe ou está vazio").arg(nt.name));
    if (nt.text.isEmpty())
        return Result::Held;
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("não foi possível ler %1: %2").arg(nt.name, file.errorString()));
    if (QString::fromUtf8(file.readAll()).contains(nt.text))
        return Result::Held;
    return fail(QStringLiteral("%1 não contém \"%2\"").arg(nt.name, nt.text));
}

namespace {

// "\t", "\r" and "\n" in a scenario's text stand for a tab, a carriage return and a line feed.
QString unescaped(QString text)
{
    return text.replace(QLatin1String("\\t"), QLatin1String("\t"))
        .replace(QLatin1String("\\r"), QLatin1String("\r"))
        .replace(QLatin1String("\\n"), QLatin1String("\n"));
}

QString unquoted(const QString& text)
{
    // The length test keeps a lone quote mark as it is, since that one character would count as
    // both the opening and the closing mark.
    return text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"') ? text.mid(1, text.size() - 2) : text;
}

// The logical section of the grid's column with that title, -1 when none.
int sectionOf(const ui::DBGrid& grid, const QString& caption)
{
    // Compares the title exactly, case included, and takes the first column when two share a
    // title. The grid must have a model, which the callers check beforehand.
    for (int section = 0; section < grid.model()->columnCount(); ++section)
        if (grid.model()->headerData(section, Qt::Horizontal).toString() == caption)
            return section;
    return -1;
}

} // namespace

// `select-rows GRID N1,N2,...`: selects those rows (1-based) as Ctrl+clicks do, the first current.
ScenarioRunner::Result ScenarioRunner::selectRows(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    auto* grid = qobject_cast<QAbstractItemView*>(control(nt.name));
    if (!grid || !grid->model())
        return waitOr(QStringLiteral("nenhuma grade %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    QList<int> rows;
    for (const QString& n : nt.text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int row = n.trimmed().toInt(&ok);
        if (!ok || row < 1)
            return fail(QStringLiteral("número de linha inválido: %1").arg(n), true);
        rows.append(row);
    }
    if (rows.isEmpty())
        return fail(QStringLiteral("use: select-rows GRADE N1,N2,..."), true);
    // Every row must exist before anything is queued, so a grid that is still loading is waited
    // for and not selected in part.
    for (int row : rows)
        if (row > grid->model()->rowCount())
            return waitOr(QStringLiteral("a grade tem %1 linha(s)").arg(grid->model()->rowCount()), 2000);
    QPointer<QAbstractItemView> guard(grid);
    post(this, [guard, rows] {
        if (!guard)
            return;
        ui::input::focus(guard);
        // The current cell is set first because setCurrentIndex may change the selection by
        // itself; the full selection made afterwards replaces it. For "3,5" model row 2 becomes
        // current and rows 2 and 4 end up selected.
        guard->setCurrentIndex(guard->model()->index(rows.first() - 1, 0));
        QItemSelection selection;
        for (int row : rows)
            selection.select(guard->model()->index(row - 1, 0), guard->model()->index(row - 1, guard->model()->columnCount() - 1));
        guard->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    return Result::Held;
}

// `expect-clipboard TEXT`: the clipboard holds exactly TEXT (\t a tab, \n a line break).
ScenarioRunner::Result ScenarioRunner::expectClipboard(const QString& text)
{
    const QString wanted = unescaped(text);
    const QString held = QGuiApplication::clipboard()->text();
    if (held == wanted)
        return Result::Held;
    // Tabs and line feeds are shown in the report as a scenario writes them, so the seen text can
    // be compared with the step on one line.
    return waitOr(QStringLiteral("\"%1\"").arg(QString(held).replace(u'\t', QLatin1String("\\t")).replace(u'\n', QLatin1String("\\n"))), 2000);
}

// `title-menu GRID Caption`: the right click on that column's title (the column chooser).
ScenarioRunner::Result ScenarioRunner::titleMenu(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    auto* grid = qobject_cast<ui::DBGrid*>(control(nt.name));
    if (!grid || !grid->model())
        return waitOr(QStringLiteral("nenhuma grade %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    const int section = sectionOf(*grid, unquoted(nt.text));
    if (section < 0)
        return fail(QStringLiteral("nenhuma coluna \"%1\" na grade %2").arg(unquoted(nt.text), nt.name), true);
    QPointer<ui::DBGrid> guard(grid);
    post(this, [guard, section] {
        if (!guard)
            return;
        QHeaderView* header = guard->horizontalHeader();
        // The signal is emitted with a point 4 pixels inside the title, so a handler that looks up
        // the column from the position finds this one.
        emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(section) + 4, 4));
    });
    return Result::Held;
}

// `context-menu GRID`: the right click on the grid's rows.
ScenarioRunner::Result ScenarioRunner::contextMenu(const QString& name)
{
    auto* widget = qobject_cast<QWidget*>(control(name));
    if (!widget)
        return waitOr(QStringLiteral("nenhum controle %1 em %2").arg(name, describeWindow(top())), 2000);
    QPointer<QWidget> guard(widget);
    post(this, [guard] {
        if (!guard)
            return;
        // Where the right click lands: the grid, else the first of its windows that takes it.
        QWidget* target = guard;
        while (target && target->contextMenuPolicy() != Qt::CustomContextMenu)
            target = target->parentWidget();
        // The point is given in the coordinates of the widget that receives the signal. For a grid
        // at (5, 100) inside that parent, (10, 30) becomes (15, 130). If no widget up the chain
        // takes custom menus, nothing is emitted.
        if (target)
            emit target->customContextMenuRequested(target == guard ? QPoint(10, 30) : target->mapFromGlobal(guard->mapToGlobal(QPoint(10, 30))));
    });
    return Result::Held;
}

// `choose ITEM`: picks that item of the open popup menu.
ScenarioRunner::Result ScenarioRunner::chooseStep(const QString& caption)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return waitOr(QStringLiteral("nenhum menu aberto"), 2000);
    QStringList seen;
    for (QAction* action : menu->actions()) {
        // Qt keeps a shortcut shown in a menu text after a tab, so the text is cut there: a
        // scenario names the item without its shortcut. The comparison respects case.
        const QString text = plainCaption(action->text()).section(u'\t', 0, 0);
        seen << text;
        if (text != unquoted(caption))
            continue;
        if (!action->isEnabled())
            return fail(QStringLiteral("o item \"%1\" está desabilitado").arg(text), true);
        QPointer<QMenu> menuGuard(menu);
        QPointer<QAction> guard(action);
        post(this, [menuGuard, guard] {
            // The popup is closed before the action runs, so a modal window opened by the action
            // does not come up under an open menu. Hiding may destroy the menu and its actions, so
            // the action has a guard of its own.
            if (menuGuard)
                menuGuard->hide();
            if (guard)
                guard->trigger();
        });
        return Result::Held;
    }
    return fail(QStringLiteral("o menu tem: %1").arg(seen.join(QLatin1String(" | "))), true);
}

// `save-as FILE`: answers the file window on top with FILE (in the scenario's folder when relative).
ScenarioRunner::Result ScenarioRunner::saveAs(const QString& file)
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return waitOr(QStringLiteral("nenhuma janela de arquivo; janela ativa: %1").arg(describeWindow(top())));
    QPointer<QFileDialog> guard(dialog);
    // An absolute name passes through unchanged; a relative one is completed from the process's
    // current folder and not from the folder the file window happens to show.
    const QString path = QDir::current().absoluteFilePath(file);
    post(this, [guard, path] {
        if (!guard)
            return;
        // Typed into its file name box, then its Save button.
        if (auto* name = guard->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        else
            guard->selectFile(path);
        // accept is protected in QFileDialog, so it is called by name through Qt's meta-object
        // system.
        QMetaObject::invokeMethod(guard, "accept");
    });
    return Result::Held;
}

// `column-width GRID Caption N` drags the title's edge with the mouse to N pixels; `expect-width`
// checks it.
ScenarioRunner::Result ScenarioRunner::columnWidth(const QString& argument, bool expect)
{
    const NameAndText nt = splitNameAndText(argument);
    auto* grid = qobject_cast<ui::DBGrid*>(control(nt.name));
    if (!grid || !grid->model())
        return waitOr(QStringLiteral("nenhuma grade %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    // The title may contain blanks, so the width is taken after the last one: "Valor total 120"
    // gives the title "Valor total" and 120.
    const qsizetype blank = nt.text.lastIndexOf(u' ');
    bool ok = false;
    const int width = nt.text.mid(blank + 1).toInt(&ok);
    const QString caption = unquoted(nt.text.left(blank).trimmed());
    const int section = sectionOf(*grid, caption);
    if (!ok || blank < 0 || section < 0)
        return fail(QStringLiteral("use: %1 GRADE Título LARGURA (nenhuma coluna \"%2\"?)").arg(expect ? "expect-width" : "column-width", caption), true);
    if (expect)
        return grid->columnWidth(section) == width ? Result::Held
                                                   : waitOr(QStringLiteral("largura %1").arg(grid->columnWidth(section)), 2000);
    QPointer<ui::DBGrid> guard(grid);
    post(this, [guard, section, width] {
        if (!guard)
            return;
        // The mouse on the title's right edge, dragged to the new width.
        QHeaderView* header = guard->horizontalHeader();
        QWidget* titles = header->viewport();
        const int edge = header->sectionViewportPosition(section) + header->sectionSize(section) - 1;
        const QPoint from(edge, header->height() / 2);
        // The pointer moves by the difference between the new and the current width. A title
        // starting at 100 and 80 wide has its edge at 179; for a width of 120 the pointer goes to
        // 219, 40 further right.
        const QPoint to(edge + width - header->sectionSize(section), from.y());
        QMouseEvent press(QEvent::MouseButtonPress, from, titles->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(titles, &press);
        QMouseEvent move(QEvent::MouseMove, to, titles->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(titles, &move);
        // The release ends the drag; without it the header would go on treating later mouse moves
        // as part of the resize.
        QMouseEvent release(QEvent::MouseButtonRelease, to, titles->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(titles, &release);
    });
    return Result::Held;
}

// `expect-columns GRID Title | Title ...`: the titles shown, in the order shown.
ScenarioRunner::Result ScenarioRunner::expectColumns(const QString& argument)
{
    const NameAndText nt = splitNameAndText(argument);
    auto* grid = qobject_cast<ui::DBGrid*>(control(nt.name));
    if (!grid)
        return waitOr(QStringLiteral("nenhuma grade %1 em %2").arg(nt.name, describeWindow(top())), 2000);
    QStringList shown;
    for (const ui::Column* c : grid->shownColumns())
        shown << c->titleCaption();
    const QString text = shown.join(QLatin1String(" | "));
    // The whole list is compared as one text, so a column too many, another order or different
    // spacing around the bars all count as a difference.
    return text == nt.text ? Result::Held : waitOr(QStringLiteral("\"%1\"").arg(text), 2000);
}

// `shell COMMAND => TEXT`: runs COMMAND with /bin/sh in the scenario's folder; it must end well
// and print TEXT (`\n` a line break).
ScenarioRunner::Result ScenarioRunner::shellStep(const QString& argument)
{
    const qsizetype arrow = argument.lastIndexOf(QLatin1String("=>"));
    const QString command = (arrow < 0 ? argument : argument.left(arrow)).trimmed();
    const QString expected = arrow < 0 ? QString() : unescaped(argument.mid(arrow + 2).trimmed());
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    // This wait blocks the event loop: no queued action, timer or repaint runs until the command
    // ends or 60 seconds pass. A shell that cannot be started also ends here, and its error text
    // is reported.
    if (!process.waitForFinished(60000))
        return fail(QStringLiteral("o comando não terminou: %1").arg(process.errorString()), true);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // A bad exit code or a wrong output is a failure that lets the scenario go on. The error
    // output appears only in the report for a bad exit; the expected text is looked for in the
    // standard output alone, and without "=>" any output will do.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(QStringLiteral("saída %1: %2%3").arg(process.exitCode()).arg(output, QString::fromUtf8(process.readAllStandardError())));
    if (!output.contains(expected))
        return fail(QStringLiteral("o comando escreveu: %1").arg(output));
    return Result::Held;
}

ScenarioRunner::Result ScenarioRunner::screenshot(const QString& file)
{
    QWidget* current = top();
    if (!current)
        return fail(QStringLiteral("nenhuma janela aberta"), true);
    // Only the front window is drawn, without what lies behind it. The image format follows from
    // the file's extension.
    if (!current->grab().save(file))
        return fail(QStringLiteral("não foi possível gravar %1").arg(file));
    return Result::Held;
}

void ScenarioRunner::finish()
{
    // The number of steps is the length of the whole scenario, including any that were not run
    // after a stop. The exit code is set later, by closeLeftovers.
    m_out << (m_failures ? "cenário FALHOU: " : "cenário OK: ") << m_steps.size() << " passo(s), " << m_failures
          << " falha(s)" << Qt::endl;
    closeLeftovers(0);
}

// What the scenario left open is closed as a person would leave it (boxes cancelled, screens
// closed), so that the host ends the usual way: event loops unwound, LibExit, unload.
void ScenarioRunner::closeLeftovers(int attempt)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || attempt > 50) {
        if (modal)
            m_out << "janela modal deixada aberta: " << describeWindow(modal) << Qt::endl;
        QCoreApplication::exit(m_failures ? 1 : 0);
        return;
    }
    // A form of the ui library is ended by its modal result; the other windows are closed the Qt
    // way, by rejecting a dialog or closing a plain window. A box without a "Não" button falls
    // through to the reject.
    if (auto* form = qobject_cast<ui::Form*>(modal))
        form->setModalResult(ui::ModalResult::Cancel);
    else if (isBox(modal) && answerBox(modal, QStringLiteral("Não")))
        ; // "keep the changes?" answered as a person leaving would: no
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    QTimer::singleShot(50, this, [this, attempt] { closeLeftovers(attempt + 1); });
}

} // namespace vorne::host
