#include "HostMainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "HostSession.h"
#include "PluginModule.h"
#include "core/Exception.h"

namespace vorne::host {

HostMainWindow::HostMainWindow(HostSession& session, PluginModule& plugin) : m_session(session), m_plugin(plugin)
{
    setWindowTitle(QStringLiteral("VORNE ERP — host de referência"));
    resize(900, 600);

    QMenu* system = menuBar()->addMenu(QStringLiteral("&Sistema"));
    QMenu* languages = system->addMenu(QStringLiteral("&Idioma"));
    auto* group = new QActionGroup(this);
    for (int language = 1; language <= 3; ++language) {
        QAction* action = languages->addAction(HostSession::languageName(language));
        action->setCheckable(true);
        action->setChecked(language == m_session.settings().language);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] {
            guarded([&] {
                m_session.setLanguage(language);
                handOver();
            });
        });
    }
    system->addSeparator();
    system->addAction(QStringLiteral("Sai&r"), QKeySequence(Qt::ALT | Qt::Key_F4), this, &QWidget::close);

    QMenu* cadastros = menuBar()->addMenu(QStringLiteral("&Cadastros"));
    if (auto executa = m_plugin.executaCondicaoPagamento()) {
        cadastros->addAction(QStringLiteral("Condições de pagamento"), this, [this, executa] {
            guarded([&] { executa(0, 1); });
        });
        cadastros->addAction(QStringLiteral("Condições de pagamento (janela não modal)"), this, [this, executa] {
            guarded([&] { executa(0, 0); });
        });
    }
    cadastros->setEnabled(!cadastros->actions().isEmpty());

    m_company = new QLabel(this);
    m_language = new QLabel(this);
    statusBar()->addWidget(m_company, 1);
    statusBar()->addPermanentWidget(m_language);
}

void HostMainWindow::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

void HostMainWindow::handOver()
{
    m_session.writeSessionParameters();
    m_plugin.dbSync(m_session.connection());
    refreshStatus();
}

void HostMainWindow::refreshStatus()
{
    const HandOverStatus status = readHandOverStatus();
    m_company->setText(QStringLiteral("Empresa: ") + status.companyName);
    m_language->setText(QStringLiteral("Idioma do módulo: ") + HostSession::languageName(status.language));
}

} // namespace vorne::host
