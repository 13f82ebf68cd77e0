#pragma once
// The reference host's main window: a menu of what the plug-in offers (payment conditions, the
// freight-bill screen and its print settings), the language choice and a status bar that shows
// what the plug-in read from the hand-over. Its own screens belong to the host's application
// object, which shows the errors of their handlers and of the menu's commands.
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "host/TF_Fretes_CTRC.h"

namespace vorne::ui {
class Application;
}

namespace vorne::host {

class HostSession;
class PluginModule;

class HostMainWindow : public QMainWindow {
    Q_OBJECT
public:
    HostMainWindow(HostSession& session, PluginModule& plugin, ui::Application& application);

    // Hands the session over again (after a language or company change) and refreshes the status;
    // errors propagate.
    void handOver();
    // Before a use of the module: a hand-over that failed (the database unreachable or busy at
    // start-up) is tried again, so the module recovers once the database answers.
    void ensureHandedOver();
    // The Sistema ▸ Idioma choice: hands the session over in that language, errors shown.
    void selectLanguage(int language);
    // Runs an action of the host, its errors shown in a message box.
    void guarded(const std::function<void()>& action);
    void refreshStatus();

    // Opens the freight-bill screen (one; shown again when already open).
    TF_Fretes_CTRC& openFreightBills();

private:
    void buildFreightMenu();
    void configurePrinting();
    void printAlignmentPage(TF_Fretes_CTRC::Layout layout);

    HostSession& m_session;
    PluginModule& m_plugin;
    ui::Application& m_application;
    QPointer<TF_Fretes_CTRC> m_fretes;
    QLabel* m_company;
    QLabel* m_language;
    QList<QAction*> m_languageActions;
    bool m_handedOver = false;
};

} // namespace vorne::host
