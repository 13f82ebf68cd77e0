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

#include "ErpDatabase.h"
#include "FreightPrint.h"
#include "OstrevinLayout.h"
#include "data/Database.h"
#include "data/Field.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "print/EscPRenderer.h"

namespace {

using namespace vorne;
using namespace vorne::freight;

constexpr int kBills = 10000;

const char* const kData = R"SQL(
INSERT INTO "VORNE_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, ENDERECO, CIDADE, UF, CNPJ, TELEFONE)
VALUES (1, 'Transportes Serra Azul Ltda', 'Rua Treze de Maio, 1550', 'Caxias do Sul', 'RS', '76.543.210/0001-29',
        '(54) 3221-4400');
INSERT INTO "VORNE_VEN.ENTIDADE" (CODIGO_ENTIDADE, NOME, ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO) VALUES
 (1, 'Frigorífico Bom Corte Ltda', 'Rua das Indústrias, 450', 'Lajeado', 'RS', '12.345.678/0001-90', '096/1234567'),
 (2, 'Supermercados Rede Sul S/A', 'Av. Brasil, 1200', 'Porto Alegre', 'RS', '23.456.789/0001-80', '096/2345678'),
 (3, 'João Carlos Schneider', 'Linha São João, s/n', 'Estrela', 'RS', '123.456.789-09', '1012345678'),
 (4, 'Pedro Antônio Kunz', 'Linha Bonita, s/n', 'Lajeado', 'RS', '345.678.901-75', '3034567890');
INSERT INTO "VORNE.CEP" (CEP, CIDADE, UF) VALUES ('95880000', 'Estrela', 'RS'), ('95940000', 'Arroio do Meio', 'RS');
INSERT INTO "VORNE_VEN.PROPRIEDADE_RURAL" (ID_PROPRIEDADE, CODIGO_ENTIDADE, DESCRICAO, CEP, CNPJ, INSCRICAO_PRODUTOR)
VALUES (1, 3, 'Sítio Boa Esperança', '95880000', NULL, '0961234567'),
       (2, 4, 'Fazenda Santa Clara', '95940000', '11.222.333/0001-44', '0963456789');
INSERT INTO "VORNE_FIS.MOTORISTA" (CODIGO_MOTORISTA, NOME, CNH, CPF, RG, FONE)
VALUES (1, 'Valdir Antônio Bressan', '01234567890', '456.789.012-34', '4012345678', '(51) 99871-2233');
INSERT INTO "VORNE_FIS.VEICULO" (PLACA, CIDADE_PLACA) VALUES ('IOK-4521', 'Lajeado');
INSERT INTO "VORNE_FIN.ESPECIE_COBRANCA" (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Cobrança', 'CO'), (5, 'Dinheiro', 'AV');
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 10000)
INSERT INTO "VORNE_VEN.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, DATA_EMISSAO, VALOR_TOTAL)
SELECT n, 1, 20000 + n, '2024-03-05 00:00:00', 100 FROM N;
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 10000)
INSERT INTO "VORNE_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, ID_ESPECIE_COBRANCA,
                                        DATA_EMISSAO, DATA_VENCIMENTO, VALOR)
SELECT n, 1, n, CASE n % 2 WHEN 0 THEN 1 ELSE 5 END, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 100
  FROM N WHERE n % 4 <> 0;
INSERT INTO "VORNE_FIN.RELACIONAMENTO_TITULO_RECEBER" (SEQUENCIAL_RELACIONAMENTO, SEQUENCIAL_TITULO_RECEBER,
                                                       SEQUENCIAL_NOTA_SAIDA)
SELECT SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER FROM "VORNE_FIN.TITULO_RECEBER";
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 10000)
INSERT INTO "VORNE_FIS.CONHECIMENTO_FRETE" (
    SEQUENCIAL_CONHECIMENTO, CODIGO_EMPRESA, NUMERO_CTRC, SITUACAO, CODIGO_NATUREZA_OPERACAO, DATA_EMISSAO,
    CODIGO_REMETENTE, PROPRIEDADE_RURAL_REMETENTE, ID_PROPRIEDADE_REMETENTE,
    CODIGO_DESTINATARIO, PROPRIEDADE_RURAL_DESTINATARIO, ID_PROPRIEDADE_DESTINATARIO, CIDADE_DESTINATARIO,
    QUEMPAGA, DESCRICAO_NATUREZA, QTDE_VOLUMES, ESPECIE, PESO_FATURA, M3_LITROS, TOTAL_FATURA,
    NUMERO_NOTA_TRANSPORTADA, PESO_FRETE, VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO,
    VALOR_OUTROS, VALOR_TOTAL, BASE_CALCULO, ALIQUOTA, VALOR_ICMS, CODIGO_MOTORISTA, PLACA, PLACA_CARRETA,
    OBSERVACAO, SEQUENCIAL_NOTA_SAIDA_FRETE)
SELECT n, 1, n, 'P', '5353', '2024-03-' || printf('%02d', 1 + n % 28) || ' 00:00:00',
       CASE WHEN n % 5 = 0 THEN 3 ELSE 1 END, CASE WHEN n % 5 = 0 THEN 1 ELSE 0 END, CASE WHEN n % 5 = 0 THEN 1 END,
       CASE WHEN n % 7 = 0 THEN 4 ELSE 2 END, CASE WHEN n % 7 = 0 THEN 1 ELSE 0 END, CASE WHEN n % 7 = 0 THEN 2 END,
       CASE WHEN n % 3 = 0 THEN 'Canoas' END,
       n % 3, 'Carne bovina resfriada', 10 + n % 90, 'Caixas', 500 + n * 0.5, 12.25, 7450.5 + n,
       4000 + n, 500 + n * 0.5, 148.14, 2.3, 15, 8.5, 5, 178.94, 178.94, 12, 21.47, 1, 'IOK-4521', 'IXC-3002',
       'Entregar pela manhã.' || char(13) || char(10) || 'Carga refrigerada.', n
  FROM N;
)SQL";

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
        char* error = nullptr;
        if (sqlite3_exec(sqlite->nativeHandle(), kData, nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("bench data: %s", error);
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
void printRun(benchmark::State& state, void (*imprime)(FreightBillScreen**), bool paymentKind)
{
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
        imprime(&env.reference);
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
