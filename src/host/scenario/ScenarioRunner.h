#pragma once
// Replays a scenario in the running host: each step runs from the event loop, so a step that
// opens a modal window (a screen of the plug-in, a question) is followed by the next step inside
// that window's own loop, as a person goes on working in it. Steps that wait (a window to come
// up, a message, a text) retry until their time runs out. Every failed step is printed with its
// line and what the runner saw; a step that cannot act (no such control, a window that never
// came) ends the scenario. At the end the runner closes what the scenario left open and quits
// the host's event loop with 0 when every step held, 1 otherwise.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>
#include <vector>

#include "host/scenario/ScenarioScript.h"

class QWidget;

namespace vorne::host {

class HostMainWindow;
class HostSession;

namespace scenario {
class SlowPrinter;
class WindowStack;
}

class ScenarioRunner : public QObject {
    Q_OBJECT
public:
    ScenarioRunner(HostMainWindow& window, HostSession& session, std::vector<ScenarioStep> steps);
    ~ScenarioRunner() override;

    // Schedules the first step; the host's event loop runs the rest.
    void start();
    bool failed() const { return m_failures > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Result { Held, Retry, Failed, Stop };

    void runNext();
    Result runStep(const ScenarioStep& step);
    void finish();
    void closeLeftovers(int attempt);

    Result fail(const QString& seen, bool stop = false);
    Result waitOr(const QString& seen, int timeoutMs = 5000);
    QWidget* top() const;
    QObject* control(const QString& name);
    QWidget* focusTarget();

    Result menu(const QString& path);
    Result window(const QString& name);
    Result clickStep(const QString& argument);
    Result keyStep(const QString& keys);
    Result rowStep(const QString& argument, bool count);
    Result titleStep(const QString& argument);
    Result expectRow(const QString& argument);
    Result answerStep(const QString& caption);
    bool answerBox(QWidget* box, const QString& caption);
    Result expectMessage(const QString& text);
    Result expectText(const QString& argument, bool part);
    Result expectEnabled(const QString& argument);
    Result sqlStep(const QString& argument);
    Result printStep(const QString& argument);
    Result screenshot(const QString& file);
    Result expectFile(const QString& argument);
    Result slowPrinter(const QString& argument);
    Result selectRows(const QString& argument);
    Result expectClipboard(const QString& text);
    Result titleMenu(const QString& argument);
    Result contextMenu(const QString& name);
    Result chooseStep(const QString& caption);
    Result saveAs(const QString& file);
    Result columnWidth(const QString& argument, bool expect);
    Result expectColumns(const QString& argument);
    Result shellStep(const QString& argument);

    HostMainWindow& m_window;
    HostSession& m_session;
    std::vector<ScenarioStep> m_steps;
    std::size_t m_index = 0;
    QElapsedTimer m_stepTime;
    bool m_waitStarted = false;
    QString m_lastSeen;
    int m_failures = 0;
    QTextStream m_out;
    std::unique_ptr<scenario::WindowStack> m_windows;
    std::vector<std::unique_ptr<scenario::SlowPrinter>> m_printers;

    // Message boxes seen: the texts not yet matched by expect-message, and those of this step.
    QStringList m_unmatchedMessages;
    int m_messagesBeforeStep = 0;
    int m_messagesShown = 0;
    std::optional<QString> m_pendingAnswer;
};

} // namespace vorne::host
