#pragma once
// The reference host's main window: a menu of what the plug-in offers, the language choice and a
// status bar that shows what the plug-in read from the hand-over.
#include <QLabel>
#include <QMainWindow>
#include <functional>

namespace vorne::host {

class HostSession;
class PluginModule;

class HostMainWindow : public QMainWindow {
    Q_OBJECT
public:
    HostMainWindow(HostSession& session, PluginModule& plugin);

    // Hands the session over again (after a language or company change) and refreshes the status.
    void handOver();
    void refreshStatus();

private:
    void guarded(const std::function<void()>& action);

    HostSession& m_session;
    PluginModule& m_plugin;
    QLabel* m_company;
    QLabel* m_language;
};

} // namespace vorne::host
