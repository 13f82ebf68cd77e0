// Printing from the host's freight-bill screen as a clerk does: the bills selected in the grid,
// a print button's export through the built plug-in, the run's progress, ESC/P bytes written to a
// file and the list reopened. For each layout: bills per second with 10,000 bills selected, and
// the time of 40,000 bills over the time of 10,000 (goal: at most 4.4, a run that grows with the
// number of bills and not with its square).
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <numeric>

#include "FreightBills.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpDatabase.h"
#include "host/HostSession.h"
#include "host/PluginModule.h"
#include "host/PrintSettings.h"
#include "host/TF_Fretes_CTRC.h"
#include "ui/Application.h"

using namespace vorne;
using namespace vorne::host;

namespace {

constexpr int kOne = 10000;
constexpr int kFour = 4 * kOne;

// Seconds of one run over the first `count` bills of the list.
double run(TF_Fretes_CTRC& screen, TF_Fretes_CTRC::Layout layout, int count, const QString& out)
{
    QList<int> numeros(count);
    std::iota(numeros.begin(), numeros.end(), 1);
    if (!screen.selecionaConhecimentos(numeros).isEmpty())
        qFatal("bills missing from the list");
    QElapsedTimer timer;
    timer.start();
    screen.Imprime(layout);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (screen.Impressora().lastJob().pages.size() != count || QFileInfo(out).size() == 0)
        qFatal("the run did not print every bill");
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The embedded database wants a role password; a benchmark has no installation of its own.
    if (qEnvironmentVariableIsEmpty("VORNE_ROLE_PASSWORD"))
        qputenv("VORNE_ROLE_PASSWORD", "senha-do-benchmark");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    erpdb::createErpDatabase(path);
    {
        const db::ConnectionPtr connection = erpdb::openErpConnection(path);
        bench::loadFreightBills(dynamic_cast<db::sqlite::SqliteConnection&>(*connection).nativeHandle(), kFour);
    }

    HostSession session{SessionSettings{path}};
    PluginModule plugin{QStringLiteral(VORNE_PLUGIN_PATH)};
    session.writeSessionParameters();
    plugin.dbSync(session.connection());
    ui::Application application;
    PrintSettings settings;
    settings.kind = print::OutputKind::EscPFile;
    settings.target = dir.filePath(QStringLiteral("ctrc.prn"));
    TF_Fretes_CTRC screen(application, kHostDatabase, plugin, 1, settings);

    std::printf("Impressão pela tela de conhecimentos, %d conhecimentos na lista, ESC/P em arquivo\n", kFour);
    std::printf("%-9s %12s %12s %12s %10s\n", "layout", "1x (s)", "4x (s)", "conh./s 1x", "4x / 1x");
    bool met = true;
    for (const auto& [name, layout] : {std::pair{"Quelmar", TF_Fretes_CTRC::Layout::Quelmar},
                                       std::pair{"Ostrevin", TF_Fretes_CTRC::Layout::Ostrevin}}) {
        run(screen, layout, kOne, settings.target); // warms the caches and the plug-in's statements
        const double one = run(screen, layout, kOne, settings.target);
        const double four = run(screen, layout, kFour, settings.target);
        std::printf("%-9s %12.3f %12.3f %12.0f %10.2f\n", name, one, four, kOne / one, four / one);
        met = met && four / one <= 4.4;
    }
    std::printf("meta: 4x / 1x <= 4.4 -> %s\n", met ? "atingida" : "NÃO atingida");
    plugin.libExit();
    return 0;
}
