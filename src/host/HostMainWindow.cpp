/*
 * Builds the host's main window and connects its menus to the plug-in and the host's own screens.
 * The payment, freight and language commands run through guarded, which leaves their errors to the
 * application object. The module has to take the session before it is used: handOver does this and
 * sets m_handedOver, and ensureHandedOver repeats it only while that flag is false. Print settings
 * are loaded from the host's settings when needed, and a freight-bill screen that already exists
 * is given new ones directly.
 */
#include "host/HostMainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "framework/MensagemErroBanco.h"
#include "host/HostSession.h"
#include "host/PluginModule.h"
#include "host/PrintSettings.h"
#include "host/PrintSettingsDialog.h"
#include "host/samples/SampleScreens.h"
#include "lang/QtTranslations.h"
#include "ui/Application.h"

namespace vorne::host {

// The session, plug-in and application are kept by reference and must outlive the window.
HostMainWindow::HostMainWindow(HostSession& session, PluginModule& plugin, ui::Application& application)
    : m_session(session), m_plugin(plugin), m_application(application)
{
    setObjectName(QStringLiteral("HostMainWindow"));
    setWindowTitle(QStringLiteral("VORNE ERP — host de referência"));
    // The host's windows word errors as the plug-in's do, asking the host's own database.
    framework::mostraErrosNaLinguagemDoBanco(m_application, m_session.database().databaseName());
    resize(900, 600);

    QMenu* system = menuBar()->addMenu(QStringLiteral("&Sistema"));
    QMenu* languages = system->addMenu(QStringLiteral("&Idioma"));
    auto* group = new QActionGroup(this);
    // Actions are appended in language order, so index 0 is language 1 and index 2 is language 3;
    // selectLanguage relies on this.
    for (int language = 1; language <= 3; ++language) {
        QAction* action = languages->addAction(HostSession::languageName(language));
        action->setCheckable(true);
        action->setChecked(language == m_session.settings().language);
        group->addAction(action);
        m_languageActions.append(action);
        // triggered fires on a user's choice but not on setChecked, so the ticks set in
        // selectLanguage do not call it again.
        connect(action, &QAction::triggered, this, [this, language] { selectLanguage(language); });
    }
    system->addSeparator();
    system->addAction(QStringLiteral("Sai&r"), QKeySequence(Qt::ALT | Qt::Key_F4), this, &QWidget::close);

    QMenu* cadastros = menuBar()->addMenu(QStringLiteral("&Cadastros"));
    // The two entries exist only if the module offers this function. Each lambda keeps its own
    // copy of executa, which goes out of scope with this block.
    if (auto executa = m_plugin.executaCondicaoPagamento()) {
        cadastros->addAction(QStringLiteral("Condições de pagamento"), this, [this, executa] {
            guarded([&] {
                ensureHandedOver();
                executa(0, 1);
            });
        });
        cadastros->addAction(QStringLiteral("Condições de pagamento (janela não modal)"), this, [this, executa] {
            guarded([&] {
                ensureHandedOver();
                executa(0, 0);
            });
        });
    }
    if (!cadastros->actions().isEmpty())
        cadastros->addSeparator();
    samples::addSampleScreens(cadastros, kHostDatabase);
    // Checked last, once both the plug-in and the samples have had their chance to add entries.
    cadastros->setEnabled(!cadastros->actions().isEmpty());
    buildFreightMenu();

    m_company = new QLabel(this);
    m_company->setObjectName(QStringLiteral("LabelEmpresa"));
    m_language = new QLabel(this);
    m_language->setObjectName(QStringLiteral("LabelIdioma"));
    statusBar()->addWidget(m_company, 1);
    statusBar()->addPermanentWidget(m_language);
}

void HostMainWindow::buildFreightMenu()
{
    QMenu* fretes = menuBar()->addMenu(QStringLiteral("&Fretes"));
    QAction* screen = fretes->addAction(QStringLiteral("&Conhecimentos de frete (CTRC)..."), this,
                                        [this] { guarded([&] { openFreightBills(); }); });
    // One of the two layouts is enough to make the screen usable.
    screen->setEnabled(m_plugin.impressaoQuelmar() || m_plugin.impressaoOstrevin());
    fretes->addSeparator();
    fretes->addAction(QStringLiteral("Configurar &impressão..."), this, [this] { guarded([&] { configurePrinting(); }); });
    fretes->addAction(QStringLiteral("Página de alinhamento — formulário Quelmar"), this,
                      [this] { guarded([&] { printAlignmentPage(TF_Fretes_CTRC::Layout::Quelmar); }); });
    fretes->addAction(QStringLiteral("Página de alinhamento — formulário Ostrevin"), this,
                      [this] { guarded([&] { printAlignmentPage(TF_Fretes_CTRC::Layout::Ostrevin); }); });
}

TF_Fretes_CTRC& HostMainWindow::openFreightBills()
{
    ensureHandedOver();
    // The QPointer turns null when the screen is destroyed, so a new one is then built; a screen
    // that still exists is shown again with its state.
    if (!m_fretes) {
        const PrintSettings settings = PrintSettings::load(*hostSettings());
        m_fretes = m_application.create<TF_Fretes_CTRC>(m_application, m_session.database().databaseName(), m_plugin,
                                                        m_session.settings().company, settings);
    }
    m_fretes->show();
    m_fretes->bringToFront();
    return *m_fretes;
}

void HostMainWindow::configurePrinting()
{
    auto settings = hostSettings();
    PrintSettingsDialog dialog(PrintSettings::load(*settings), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PrintSettings chosen = dialog.settings();
    // Saved as well as applied: a screen created later loads its settings from here, while an
    // existing one does not read them again.
    chosen.save(*settings);
    if (m_fretes)
        m_fretes->applyPrintSettings(chosen);
}

// The form's alignment page, to set its offsets against the pre-printed form.
void HostMainWindow::printAlignmentPage(TF_Fretes_CTRC::Layout layout)
{
    print::DotMatrixPrinter printer(this);
    PrintSettings::load(*hostSettings())
        .applyTo(printer, layout == TF_Fretes_CTRC::Layout::Quelmar ? PrintSettings::Form::Quelmar
                                                                     : PrintSettings::Form::Ostrevin);
    // At six lines an inch, 48 lines make a form 8 inches high and 36 lines one of 6 inches.
    printer.setTamanhoQteLinhas(layout == TF_Fretes_CTRC::Layout::Quelmar ? 48 : 36);
    printer.setTamanhoQteColunas(140);
    printer.setTamanhoQteLPP(print::LinesPerInch::Seis);
    printer.setFonteTamanhoPadrao(print::Pitch::S17cpp);
    printer.printAlignmentTest(TF_Fretes_CTRC::alignmentMarks(layout));
}

void HostMainWindow::guarded(const std::function<void()>& action)
{
    m_application.run(action);
}

void HostMainWindow::selectLanguage(int language)
{
    // Sets the ticks here too, because a call from code has no menu click to move them.
    for (int i = 0; i < m_languageActions.size(); ++i)
        m_languageActions[i]->setChecked(i + 1 == language);
    guarded([&] {
        m_session.setLanguage(language);
        // The language changes before handOver, so that the status texts it writes are already in
        // the new one.
        lang::QtTranslations::setLanguage(language);
        handOver();
    });
}

void HostMainWindow::handOver()
{
    // Until the plug-in has taken the session, the status says so (a failed start-up included).
    m_company->setText(Catalogue::tr("Módulo não iniciado"));
    m_language->clear();
    // Cleared before the steps that can throw. If one fails, the flag stays false and the next
    // ensureHandedOver tries again.
    m_handedOver = false;
    // The parameters must be written before dbSync, which is when the module takes the session.
    m_session.writeSessionParameters();
    m_plugin.dbSync(m_session.connection());
    m_handedOver = true;
    refreshStatus();
}

void HostMainWindow::ensureHandedOver()
{
    if (!m_handedOver)
        handOver();
}

void HostMainWindow::refreshStatus()
{
    // The status is read back through the session, so the labels show the company and language of
    // the hand-over and not the menu's choice.
    const HandOverStatus status = m_session.handOverStatus();
    m_company->setText(Catalogue::tr("Empresa: %1").arg(status.companyName));
    m_language->setText(Catalogue::tr("Idioma do módulo: %1").arg(HostSession::languageName(status.language)));
}

} // namespace vorne::host
