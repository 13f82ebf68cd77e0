#include "host/HostProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "host/HostCommandLine.h"
#include "host/HostDriver.h"
#include "host/HostMainWindow.h"
#include "host/HostSession.h"
#include "host/PluginModule.h"
#include "lang/QtTranslations.h"
#include "ui/Application.h"

namespace vorne::host {

namespace {

int runDemo(HostSession& session, PluginModule& plugin)
{
    QTextStream out(stdout);
    session.writeSessionParameters();
    plugin.dbSync(session.connection());
    HandOverStatus status = session.handOverStatus();
    out << "Hand-over feito: empresa " << status.companyName << ", idioma " << HostSession::languageName(status.language)
        << Qt::endl;
    session.setLanguage(3);
    session.writeSessionParameters();
    plugin.dbSync(session.connection());
    status = session.handOverStatus();
    out << "Novo hand-over com LANGUAGE=3: idioma " << HostSession::languageName(status.language) << Qt::endl;
    plugin.libExit();
    out << "LibExit chamado; módulo descarregado." << Qt::endl;
    return 0;
}

bool hasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// Whether a platform or a display is there to show windows on. Without one the host starts on the
// offscreen platform, so that the commands without a window, the usage text and the command-line
// errors work; only opening the main window is then refused, in words.
bool chooseWindowlessPlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return false;
}

// The language of --language n (or --language=n) before Qt reads the options; 1 when absent.
int languageOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--language" && i + 1 < argc)
            return QByteArray(argv[i + 1]).toInt();
        if (arg.startsWith("--language="))
            return arg.mid(int(std::strlen("--language="))).toInt();
    }
    return 1;
}

// Qt's warnings that say nothing to a person at this program: the runtime folder of a session
// without a login manager, and raising a window where there is no window system.
QtMessageHandler qtDefaultHandler = nullptr;

void quietQtNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
            || message == QLatin1String("This plugin does not support raise()")))
        return;
    qtDefaultHandler(type, context, message);
}

void checkLanguage(int language)
{
    if (language < 1 || language > 3)
        throw vorne::Exception(Catalogue::tr("Idioma %1 inexistente: use 1 (português), 2 (espanhol) ou 3 (inglês).")
                                   .arg(language));
}

} // namespace

int runHost(int argc, char** argv, HostDriver* driver)
{
    qtDefaultHandler = qInstallMessageHandler(quietQtNoise);
    const bool canShowWindows = chooseWindowlessPlatform();
    // A host that loads the module before it creates its Qt application (the module then starts
    // at the first hand-over).
    std::optional<PluginModule> loadedFirst;
    try {
        if (hasOption(argc, argv, "--load-before-app"))
            loadedFirst.emplace();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorne-host: %s\n", e.what());
        return 1;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vorne-host"));
    vorne::applyWorkstationFormats();
    // The session's language from the start, so that the usage text and the command-line errors
    // speak it too.
    vorne::lang::QtTranslations::setLanguage(languageOption(argc, argv));
    QCommandLineParser parser;
    parser.setApplicationDescription(Catalogue::tr("Host de referência do ERP VORNE"));
    parser.addHelpOption();
    parser.addPositionalArgument(Catalogue::tr("banco"), Catalogue::tr("arquivo do banco de dados ERP embutido, postgresql://usuario@servidor:porta/banco "
                                                                  "ou odbc://FONTE_DE_DADOS"));
    QCommandLineOption language(QStringLiteral("language"), Catalogue::tr("idioma: 1 português, 2 espanhol, 3 inglês"),
                                QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption company(QStringLiteral("company"), Catalogue::tr("empresa atual"), QStringLiteral("n"),
                               QStringLiteral("1"));
    QCommandLineOption demo(QStringLiteral("demo"), Catalogue::tr("demonstração sem janelas"));
    QCommandLineOption listBillsOption(QStringLiteral("list-bills"),
                                       Catalogue::tr("lista os conhecimentos de frete (da empresa, com --company)"));
    QCommandLineOption print(QStringLiteral("print"), Catalogue::tr("imprime conhecimentos no formulário quelmar ou ostrevin"),
                             Catalogue::tr("formulario"));
    QCommandLineOption bills(QStringLiteral("bills"), Catalogue::tr("números dos conhecimentos, separados por vírgula"),
                             QStringLiteral("n1,n2,..."));
    QCommandLineOption out(QStringLiteral("out"), Catalogue::tr("arquivo de saída da impressão: .pdf, .txt ou .prn"),
                           Catalogue::tr("arquivo"));
    QCommandLineOption includeCancelled(QStringLiteral("include-cancelled"),
                                        Catalogue::tr("com --print, imprime também os conhecimentos cancelados"));
    QCommandLineOption loadBeforeApp(QStringLiteral("load-before-app"),
                                     Catalogue::tr("carrega o módulo antes de criar a aplicação"));
    parser.addOptions({language, company, demo, listBillsOption, print, bills, out, includeCancelled, loadBeforeApp});
    std::optional<QCommandLineOption> driverOption;
    if (driver) {
        driverOption = driver->option();
        parser.addOption(*driverOption);
    }
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    SessionSettings settings;
    settings.database = args.value(0, QStringLiteral("data/vorne-demo.db"));
    settings.language = parser.value(language).toInt();
    settings.company = parser.value(company).toInt();
    const std::optional<int> chosenCompany =
        parser.isSet(company) ? std::optional<int>(settings.company) : std::nullopt;
    try {
        checkLanguage(settings.language);
        if (parser.isSet(print) && (!parser.isSet(bills) || !parser.isSet(out)))
            throw vorne::Exception(Catalogue::tr("--print pede --bills e --out."));
        const bool driven = driverOption && parser.isSet(*driverOption);
        const bool windowless = parser.isSet(listBillsOption) || parser.isSet(print) || parser.isSet(demo) || driven;
        if (!canShowWindows && !windowless)
            throw vorne::Exception(Catalogue::tr("Não há tela para mostrar as janelas (DISPLAY não definido). Rode numa "
                                                 "sessão gráfica ou use --list-bills, --print ou --demo."));
        HostSession session(settings);
        if (parser.isSet(listBillsOption)) {
            QTextStream stdOut(stdout);
            listBills(session, stdOut, chosenCompany);
            return 0;
        }
        if (driven)
            driver->prepare(parser.value(*driverOption));
        std::optional<PluginModule> loadedNow;
        PluginModule& plugin = loadedFirst ? *loadedFirst : loadedNow.emplace();
        if (parser.isSet(demo))
            return runDemo(session, plugin);
        vorne::ui::Application hostApplication;
        if (parser.isSet(print)) {
            PrintRequest request{parseLayout(parser.value(print)), parseBillNumbers(parser.value(bills)),
                                 parser.value(out), chosenCompany, parser.isSet(includeCancelled)};
            // The output's folder, as `--out out/ctrc.pdf` in a fresh checkout expects.
            const QString folder = QFileInfo(request.outFile).absolutePath();
            if (!QDir().mkpath(folder))
                throw vorne::Exception(Catalogue::tr("Não foi possível criar a pasta %1.").arg(folder));
            session.writeSessionParameters();
            plugin.dbSync(session.connection());
            const int pages = printBills(session, plugin, hostApplication, request);
            QTextStream(stdout) << Catalogue::tr("%1 página(s) impressa(s) em %2").arg(pages).arg(request.outFile)
                                << Qt::endl;
            return 0;
        }
        HostMainWindow window(session, plugin, hostApplication);
        window.show();
        // The hand-over runs from the event loop, so that a failure shows in a message box over the
        // window (and a scenario can read it) instead of ending the host.
        QTimer::singleShot(0, &window, [&window] { window.guarded([&window] { window.handOver(); }); });
        if (driven)
            driver->start(window, session);
        const int rc = app.exec();
        plugin.libExit();
        return driven && driver->failed() ? 1 : rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorne-host: %s\n", e.what());
        return 1;
    }
}

} // namespace vorne::host
