// Screens over large tables, driven through the real screen classes on the offscreen platform.
// The same screens run over an ERP database of 1,000 rows and over one of 1,000,000 (payment
// conditions and entities), in the same run:
//   - the payment-condition list opened (created, shown, grid painted), the first lookup dialog
//     shown over every entity, and its word search: time and heap held, 1,000,000 against 1,000;
//     the lookup and its search again with an index on the column it sorts by;
//   - each one's dataset re-opened (its first rows) against the same statement run bare on the
//     engine to its first row (its SQLite translation, parameters bound);
//   - each one's dataset walked to its last row on demand against the bare statement stepped to its
//     end reading every column;
//   - the list sorted by a title click and filtered (AplicaFiltro) over 1,000,000, against the bare
//     statement's first row;
//   - a data grid's first paint over 1,000,000 rows against the same over 1,000.
// Every figure is the median of a few runs; the goals are printed beside the ratios. Heap is what
// the allocator holds after the screen is shown (glibc's mallinfo2) over what it held before.
#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "BareSqlite.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "datamodule/U_Datamodule_Library.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/ErpDatabase.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "payment_conditions/U_Condicao_Pagamento.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/PlainControls.h"
#include "ui/ScriptedUser.h"
#include "ui/SpeedButton.h"

using namespace vorne;

namespace {

constexpr int kSmall = 1000;
constexpr int kLarge = 1000000;
constexpr int kRuns = 5;

QList<QByteArray> fillStatements(int rows)
{
    const QByteArray n = QByteArray::number(rows);
    return {
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ")"
        " INSERT INTO \"VORNE_VEN.CONDICAO_PAGAMENTO\" (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO,"
        " DESCRICAO, DESTINO, ID_ESPECIE_COBRANCA, VENCIMENTO_PROGRAMADO, LIMITE_DIAS, TIPO_PAGAMENTO, TIPO_CONDICAO)"
        " SELECT 1000 + i, printf('B%07d', (i * 7919) % " + n + "), 'Condição ' || i || ' - ' || (i % 90) || ' dias',"
        " 'A', NULL, 0, i % 90, 'V', 0 FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ")"
        " INSERT INTO \"VORNE_VEN.ENTIDADE\" (CODIGO_ENTIDADE, NOME, ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO)"
        " SELECT 100000 + i, 'CLIENTE ' || ((i * 7919) % " + n + ") || CASE WHEN i % 10 = 0 THEN ' SILVA' ELSE ' SOUZA' END,"
        " 'RUA ' || (i % 500) || ', ' || i, 'CIDADE ' || (i % 300), 'SP', printf('%014d', i), printf('%09d', i) FROM n",
    };
}

const QString kEntidades = QStringLiteral(
    "SELECT NOME AS \"Nome\", CODIGO_ENTIDADE AS \"Código\", CIDADE AS \"Cidade\", UF FROM VORNE_VEN.ENTIDADE"
    " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME");

// An ERP database with `rows` payment conditions and entities.
struct Erp {
    explicit Erp(int rows)
    {
        const QString path = dir.filePath(QStringLiteral("erp.db"));
        erpdb::createErpDatabase(path, {true});
        connection = erpdb::openErpConnection(path);
        sqlite = dynamic_cast<db::sqlite::SqliteConnection*>(connection.get());
        for (const QByteArray& sql : fillStatements(rows))
            if (sqlite3_exec(sqlite->nativeHandle(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(sqlite->nativeHandle()));
    }

    QTemporaryDir dir;
    db::ConnectionPtr connection;
    db::sqlite::SqliteConnection* sqlite = nullptr;
};

double msOf(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double heapMb() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The dataset's statement as the engine receives it, its parameters bound.
sqlite3_stmt* bareStatement(db::sqlite::SqliteConnection& connection, data::Query& query)
{
    const auto translation = connection.translation(query.sql().text());
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(connection.nativeHandle(), translation->statements.front().constData(), -1, &st, nullptr);
    for (int i = 0; i < translation->parameterNames.size(); ++i) {
        const QByteArray text = query.paramByName(translation->parameterNames[i]).value().toString().toUtf8();
        sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    return st;
}

// Stepped to its end, every column read.
int bareRows(db::sqlite::SqliteConnection& connection, data::Query& query)
{
    return bench::stepReadingEveryColumn(bareStatement(connection, query));
}

// Stepped to its first row.
void bareFirstRow(db::sqlite::SqliteConnection& connection, data::Query& query)
{
    sqlite3_stmt* st = bareStatement(connection, query);
    sqlite3_step(st);
    sqlite3_finalize(st);
}

struct Line {
    const char* what;
    std::vector<double> figure;
    std::vector<double> peer;
    double goal;
    const char* peerName;
    const char* unit = "ms";
};

void print(const Line& l)
{
    const double s = median(l.figure), b = median(l.peer), r = s / b;
    std::printf("%-46s %9.2f %s  %-20s %9.2f %s  ratio %5.2f (goal: at most %.1f) %s\n", l.what, s, l.unit, l.peerName,
                b, l.unit, r, l.goal, r <= l.goal ? "met" : "NOT MET");
}

void paint(QWidget* w)
{
    w->grab();
}

// One size's figures of the three screens.
struct Screens {
    std::vector<double> listMs, listMb, lookupMs, lookupMb, searchMs, searchMb;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VORNE_ROLE_PASSWORD", "BancoDeMedicao1");
    QApplication qapp(argc, argv);
    std::printf("Building the ERP databases with %d and %d payment conditions and entities...\n", kSmall, kLarge);
    Erp small(kSmall), large(kLarge);
    TDataModule_Library dataModule;
    ui::Application app;
    ui::ScriptedUser user(app);

    Line firstRow[3] = {{"list re-opened: first rows", {}, {}, 1.2, "bare first row"},
                        {"lookup re-opened: first rows", {}, {}, 1.2, "bare first row"},
                        {"word search re-opened: first rows", {}, {}, 1.2, "bare first row"}};
    Line walk[3] = {{"list walked to its last row", {}, {}, 2.0, "bare statement"},
                    {"lookup walked to its last row", {}, {}, 2.0, "bare statement"},
                    {"word search walked to its last row", {}, {}, 2.0, "bare statement"}};
    Line sorted{"list sorted by a title click", {}, {}, 1.3, "bare first row"};
    Line filtered{"list filtered (AplicaFiltro)", {}, {}, 1.3, "bare first row"};
    // The dataset's first rows against the bare first row, then its walk to the end against the
    // bare loop; the dataset is left open as the screen had it.
    const auto datasetFigures = [&](Erp& erp, data::Query& q, Line& first, Line& whole) {
        first.figure.push_back(msOf([&] {
            q.close();
            q.open();
        }));
        first.peer.push_back(msOf([&] { bareFirstRow(*erp.sqlite, q); }));
        whole.figure.push_back(msOf([&] { q.last(); }) + first.figure.back());
        whole.peer.push_back(msOf([&] { bareRows(*erp.sqlite, q); }));
    };

    // The first lookup shown over every entity, then searched by word: time, and heap held by the
    // dialog with its rows over what was held before it was created.
    const auto lookup = [&](Erp& erp, std::vector<double>& shownMs, std::vector<double>& shownMb,
                            std::vector<double>& searchMs, std::vector<double>& searchMb, bool datasets) {
        const double before = heapMb();
        auto* pesquisa = app.create<TF_PesquisaGlobal>(app);
        pesquisa->Query->sql().add(kEntidades);
        pesquisa->WordSearch = true;
        pesquisa->resize(800, 600);
        shownMs.push_back(msOf([&] {
            pesquisa->show();
            paint(pesquisa->DBGrid1);
        }));
        shownMb.push_back(heapMb() - before);
        if (datasets)
            datasetFigures(erp, *pesquisa->Query, firstRow[1], walk[1]);
        searchMs.push_back(msOf([&] {
            pesquisa->Word_Search->setText(QStringLiteral("silva"));
            pesquisa->B_Pesquisa->click();
            paint(pesquisa->DBGrid1);
        }));
        searchMb.push_back(heapMb() - before);
        if (datasets)
            datasetFigures(erp, *pesquisa->Query, firstRow[2], walk[2]);
        app.release(pesquisa);
    };

    Screens sizes[2];
    for (int size = 0; size < 2; ++size) {
        Erp& erp = size == 0 ? small : large;
        Screens& figures = sizes[size];
        dataModule.Database1.setHandle(erp.connection.get());
        for (int run = 0; run < kRuns; ++run) {
            TF_Condicao_Pagamento* lista = nullptr;
            const double before = heapMb();
            figures.listMs.push_back(msOf([&] {
                lista = app.create<TF_Condicao_Pagamento>(app);
                lista->resize(800, 600);
                lista->show();
                paint(lista->DBGrid1);
            }));
            figures.listMb.push_back(heapMb() - before);
            data::Query& q = *lista->Q_Condicao_Pagamento;
            if (size == 1) {
                datasetFigures(erp, q, firstRow[0], walk[0]);
                sorted.figure.push_back(msOf([&] {
                    emit lista->DBGrid1->horizontalHeader()->sectionClicked(1);
                    paint(lista->DBGrid1);
                }));
                sorted.peer.push_back(msOf([&] { bareFirstRow(*erp.sqlite, q); }));
                filtered.figure.push_back(msOf([&] {
                    lista->AplicaFiltro(QStringLiteral("DESCRICAO LIKE '%5%'"));
                    paint(lista->DBGrid1);
                }));
                filtered.peer.push_back(msOf([&] { bareFirstRow(*erp.sqlite, q); }));
            }
            app.release(lista);

            lookup(erp, figures.lookupMs, figures.lookupMb, figures.searchMs, figures.searchMb, size == 1);
        }
    }
    // The lookup again with an index on NOME: the engine then needs no sort before its first row.
    Screens indexed[2];
    for (int size = 0; size < 2; ++size) {
        Erp& erp = size == 0 ? small : large;
        sqlite3_exec(erp.sqlite->nativeHandle(), "CREATE INDEX \"VORNE_VEN.IX_ENTIDADE_NOME\" ON \"VORNE_VEN.ENTIDADE\" (NOME)",
                     nullptr, nullptr, nullptr);
        dataModule.Database1.setHandle(erp.connection.get());
        for (int run = 0; run < kRuns; ++run)
            lookup(erp, indexed[size].lookupMs, indexed[size].lookupMb, indexed[size].searchMs, indexed[size].searchMb, false);
    }

    // The grid's first paint over an open dataset: binding, columns, current row and one frame.
    Line grid{"grid first paint, 1,000,000 rows", {}, {}, 1.2, "1,000 rows"};
    {
        data::Query over[2];
        for (int size = 0; size < 2; ++size) {
            dataModule.Database1.setHandle((size == 0 ? small : large).connection.get());
            over[size].setDatabaseName(QStringLiteral("Data_Base"));
            over[size].sql().add(QStringLiteral("SELECT * FROM VORNE_VEN.ENTIDADE ORDER BY CODIGO_ENTIDADE"));
            over[size].open();
        }
        const auto firstPaint = [](data::Query& q) {
            data::DataSource source;
            source.setDataSet(&q);
            return msOf([&] {
                ui::DBGrid view;
                view.resize(800, 600);
                view.setDataSource(&source);
                view.show();
                paint(&view);
            });
        };
        for (int run = 0; run < kRuns * 2; ++run) {
            grid.figure.push_back(firstPaint(over[1]));
            grid.peer.push_back(firstPaint(over[0]));
        }
    }
    dataModule.Database1.setHandle(nullptr);

    std::printf("\nMedians of %d runs; peer measured in the same run:\n", kRuns);
    const Screens& s = sizes[0];
    const Screens& l = sizes[1];
    const Line sizeLines[] = {
        {"list opened, 1,000,000 rows", l.listMs, s.listMs, 1.1, "1,000 rows"},
        {"list opened: heap held", l.listMb, s.listMb, 1.2, "1,000 rows", "MB"},
        {"lookup shown, 1,000,000 rows", l.lookupMs, s.lookupMs, 1.1, "1,000 rows"},
        {"lookup shown: heap held", l.lookupMb, s.lookupMb, 1.2, "1,000 rows", "MB"},
        {"word search, 100,000 of 1,000,000 found", l.searchMs, s.searchMs, 1.1, "100 of 1,000"},
        {"word search: heap held", l.searchMb, s.searchMb, 1.2, "100 of 1,000", "MB"},
        {"lookup shown, NOME indexed", indexed[1].lookupMs, indexed[0].lookupMs, 1.1, "1,000 rows"},
        {"lookup shown, NOME indexed: heap held", indexed[1].lookupMb, indexed[0].lookupMb, 1.2, "1,000 rows", "MB"},
        {"word search, NOME indexed", indexed[1].searchMs, indexed[0].searchMs, 1.1, "100 of 1,000"},
        {"word search, NOME indexed: heap held", indexed[1].searchMb, indexed[0].searchMb, 1.2, "100 of 1,000", "MB"},
    };
    for (const Line& line : sizeLines)
        print(line);
    for (const Line* line : {&firstRow[0], &firstRow[1], &firstRow[2], &walk[0], &walk[1], &walk[2], &sorted, &filtered, &grid})
        print(*line);
    if (!user.errors().isEmpty())
        std::printf("\nMessages during the run: %s\n", qPrintable(user.errors().join(QLatin1Char('\n'))));
    return 0;
}
