// vorne-host: the reference ERP host. Opens the ERP database, hands its session to the plug-in
// and offers the plug-in's screens; --demo runs the hand-over without a window.
#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>

#include "HostMainWindow.h"
#include "HostSession.h"
#include "PluginModule.h"
#include "core/Exception.h"

using namespace vorne::host;

namespace {

int runDemo(HostSession& session, PluginModule& plugin)
{
    QTextStream out(stdout);
    session.writeSessionParameters();
    plugin.dbSync(session.connection());
    HandOverStatus status = readHandOverStatus();
    out << "Hand-over feito: empresa " << status.companyName << ", idioma " << HostSession::languageName(status.language)
        << Qt::endl;
    session.setLanguage(3);
    session.writeSessionParameters();
    plugin.dbSync(session.connection());
    status = readHandOverStatus();
    out << "Novo hand-over com LANGUAGE=3: idioma " << HostSession::languageName(status.language) << Qt::endl;
    plugin.libExit();
    out << "LibExit chamado; módulo descarregado." << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vorne-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Host de referência do ERP VORNE"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("banco"), QStringLiteral("arquivo do banco de dados ERP embutido"));
    QCommandLineOption language(QStringLiteral("language"), QStringLiteral("idioma: 1 português, 2 espanhol, 3 inglês"),
                                QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption company(QStringLiteral("company"), QStringLiteral("empresa atual"), QStringLiteral("n"),
                               QStringLiteral("1"));
    QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("demonstração sem janelas"));
    parser.addOptions({language, company, demo});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    SessionSettings settings;
    settings.database = args.value(0, QStringLiteral("data/vorne-demo.db"));
    settings.language = parser.value(language).toInt();
    settings.company = parser.value(company).toInt();
    try {
        HostSession session(settings);
        PluginModule plugin;
        if (parser.isSet(demo))
            return runDemo(session, plugin);
        HostMainWindow window(session, plugin);
        window.handOver();
        window.show();
        const int rc = app.exec();
        plugin.libExit();
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorne-host: %s\n", e.what());
        return 1;
    }
}
