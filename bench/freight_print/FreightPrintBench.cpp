// A print run of 10,000 freight bills to ESC/P bytes on the embedded ERP database, per layout:
// bills per second, and the run's time against the SQL work it cannot avoid (the payment-kind
// query of every bill and the rural-property query of every rural party, run alone through the
// same dataset engine). The run also reopens the host's list of 10,000 bills at its end: that
// reopen is reported on its own, since it is database work the goal's ratio does not count.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <vector>

#include "FreightBills.h"
#include "data/Database.h"
#include "data/Field.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpDatabase.h"
#include "freight_print/FreightPrint.h"
#include "freight_print/OstrevinLayout.h"
#include "print/EscPRenderer.h"
#include "ui/Dialogs.h"

namespace {

using namespace vorne;
using namespace vorne::freight_print;
using vorne::framework::FreightBillScreen;

constexpr int kBills = 10000;

class BenchScreen : public FreightBillScreen {
public:
    BenchScreen()
    {
        fretes.setDatabaseName(QStringLiteral("Data_Base"));
        fretes.sql().setLines({
            QStringLiteral("SELECT * FROM VORNE_FIS.V_CONHECIMENTO_FRETE"),
            QStringLiteral(" WHERE CODIGO_EMPRESA = :Empresa"),
            QStringLiteral("   AND SITUACAO IN (:Pendentes, :Impressos, :Cancelados)"),
            QStringLiteral("   AND DATA_EMISSAO BETWEEN :Data_Inicial AND :Data_Final"),
            QStringLiteral(" ORDER BY NUMERO_CTRC"),
        });
        propriedade.setDatabaseName(QStringLiteral("Data_Base"));
        propriedade.sql().setLines({
            QStringLiteral("SELECT PROPRIEDADE, CIDADE, UF, CPF, INSCRICAO FROM VORNE_VEN.V_PROPRIEDADE_RURAL"),
            QStringLiteral(" WHERE ID_PROPRIEDADE = :PROPRIEDADE"),
        });
        impressora.setOutput(print::OutputKind::None);
    }
    data::Query& Q_Fretes() override { return fretes; }
    QList<data::Bookmark> DBGrid1SelectedRows() const override { return selected; }
    QVariant DBLookupComboBox1KeyValue() const override { return 1; }
    bool cbPendentesChecked() const override { return true; }
    bool cbImpressosChecked() const override { return true; }
    bool cbCanceladosChecked() const override { return true; }
    QDate DaduriDateTimeEdit1Date() const override { return {2024, 3, 1}; }
    QDate DaduriDateTimeEdit2Date() const override { return {2024, 3, 31}; }
    print::DotMatrixPrinter& Impressora() override { return impressora; }
    data::Query& Q_PropriedadeRural() override { return propriedade; }

    void selectAll()
    {
        selected.clear();
        for (fretes.first(); !fretes.eof(); fretes.next())
            selected.append(fretes.bookmark());
    }

    data::Query fretes;
    data::Query propriedade;
    print::DotMatrixPrinter impressora;
    QList<data::Bookmark> selected;
};

struct Environment {
    QTemporaryDir dir;
    db::ConnectionPtr connection;
    data::Database database;
    BenchScreen screen;
    FreightBillScreen* reference = &screen;

    Environment()
    {
        // The embedded database wants a role password; a benchmark has no installation of its own.
        if (qEnvironmentVariableIsEmpty("VORNE_ROLE_PASSWORD"))
            qputenv("VORNE_ROLE_PASSWORD", "senha-do-benchmark");
        const QString path = dir.filePath(QStringLiteral("bench.db"));
        erpdb::createErpDatabase(path);
        connection = erpdb::openErpConnection(path);
        auto* sqlite = dynamic_cast<db::sqlite::SqliteConnection*>(connection.get());
        bench::loadFreightBills(sqlite->nativeHandle(), kBills);
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setHandle(connection.get());
        screen.AtualizaConsulta();
    }
};

Environment& environment()
{
    static Environment env;
    return env;
}

// What a bill's queries need, read from the list before any clock starts: the freight invoice of
// the payment-kind query and the rural property of each rural party (sender first), in list order.
struct BillKeys {
    double notaFrete = 0;
    QList<double> propriedades;
};

std::vector<BillKeys> billKeys(data::Query& lista)
{
    std::vector<BillKeys> bills;
    for (lista.first(); !lista.eof(); lista.next()) {
        BillKeys bill;
        bill.notaFrete = lista.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA_FRETE"))->asFloat();
        for (const char* party : {"REMETENTE", "DESTINATARIO"})
            if (lista.fieldByName(QStringLiteral("PROPRIEDADE_RURAL_") + QLatin1String(party))->asFloat() == 1)
                bill.propriedades.append(
                    lista.fieldByName(QStringLiteral("ID_PROPRIEDADE_") + QLatin1String(party))->asFloat());
        bills.push_back(bill);
    }
    return bills;
}

// The run's SQL work alone, sent as the run sends it: the payment-kind query of every bill
// (Ostrevin) through the layout's own routine, and the screen's rural-property query reopened
// and read for every rural party. No list walking, formatting or printing on this clock.
double sqlSeconds(BenchScreen& screen, const std::vector<BillKeys>& bills, bool paymentKind)
{
    static const QString columns[] = {QStringLiteral("PROPRIEDADE"), QStringLiteral("CIDADE"), QStringLiteral("UF"),
                                      QStringLiteral("CPF"), QStringLiteral("INSCRICAO")};
    data::Query& propriedade = screen.propriedade;
    QElapsedTimer timer;
    timer.start();
    for (const BillKeys& bill : bills) {
        if (paymentKind)
            benchmark::DoNotOptimize(OstrevinLayout::tipoPagamento(bill.notaFrete));
        for (double id : bill.propriedades) {
            propriedade.close();
            propriedade.paramByName(QStringLiteral("PROPRIEDADE")).setAsFloat(id);
            propriedade.open();
            for (const QString& column : columns)
                benchmark::DoNotOptimize(propriedade.fieldByName(column)->asString());
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

// Bills per second of the whole run (layout, print component, ESC/P bytes and the list's reopen);
// run_to_sql: the run's time over its SQL work alone (goal: at most 1.5); sql_ms and reopen_ms:
// the two parts of a run that are database work, the second being the list's reopen at the end.
// The run's question about cancelled bills answered as a clerk printing everything would.
class PrintEverything : public vorne::ui::Dialogs {
public:
    vorne::ui::ModalResult messageBox(const QString&, vorne::ui::MessageIcon, vorne::ui::MessageButtons,
                                      const QString&) override
    {
        return vorne::ui::ModalResult::Yes;
    }
    std::optional<QString> inputQuery(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

void printRun(benchmark::State& state, void (*imprime)(FreightBillScreen**, vorne::ui::Dialogs&), bool paymentKind)
{
    PrintEverything dialogs;
    Environment& env = environment();
    const std::vector<BillKeys> bills = billKeys(env.screen.fretes);
    double runSeconds = 0, sqlTotal = 0, reopenSeconds = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        sqlTotal += sqlSeconds(env.screen, bills, paymentKind);

        QElapsedTimer timer;
        timer.start();
        env.screen.AtualizaConsulta();
        reopenSeconds += timer.nsecsElapsed() / 1e9;

        env.screen.selectAll();
        timer.restart();
        imprime(&env.reference, dialogs);
        const QByteArray escp = print::EscPRenderer::render(env.screen.impressora.lastJob());
        const double seconds = timer.nsecsElapsed() / 1e9;
        runSeconds += seconds;
        bytes += escp.size();
        state.SetIterationTime(seconds);
        if (env.screen.impressora.lastJob().pages.size() != kBills)
            state.SkipWithError("wrong page count");
    }
    const double runs = double(state.iterations());
    state.counters["bills_per_s"] = benchmark::Counter(runs * kBills / runSeconds);
    state.counters["run_to_sql"] = runSeconds / sqlTotal;
    state.counters["sql_ms"] = sqlTotal * 1e3 / runs;
    state.counters["reopen_ms"] = reopenSeconds * 1e3 / runs;
    state.counters["escp_bytes"] = double(bytes) / runs;
    if (!paymentKind)
        state.SetLabel("only rural parties query here: run_to_sql is no measure of the layout");
}

void quelmar(benchmark::State& state) { printRun(state, ImprimeFreteQuelmar, false); }
void ostrevin(benchmark::State& state) { printRun(state, ImprimeFreteOstrevin, true); }

} // namespace

BENCHMARK(quelmar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ostrevin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
