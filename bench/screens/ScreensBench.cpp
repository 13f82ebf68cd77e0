// Screens over large tables, driven through the real screen classes on the offscreen platform,
// each against the same statement run bare on the engine (its SQLite translation stepped with
// every column read, nothing kept), in the same run:
//   - the payment-condition list over 100,000 conditions: opened (created, shown, grid painted),
//     sorted by a title click, filtered (AplicaFiltro);
//   - the first lookup dialog over 100,000 entities: shown, then a word search;
//   - a data grid's first paint over 100,000 rows against the same over 1,000.
// Every figure is the median of a few runs; the goals are printed beside the ratios.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <cstdio>
#include <functional>
#include <vector>

#include "BareSqlite.h"
#include "ErpDatabase.h"
#include "TF_PesquisaGlobal.h"
#include "U_Condicao_Pagamento.h"
#include "U_Datamodule_Library.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/PlainControls.h"
#include "ui/ScriptedUser.h"
#include "ui/SpeedButton.h"

using namespace vorne;

namespace {

constexpr int kRows = 100000;
constexpr int kRuns = 5;

const char* const kFill[] = {
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
    " INSERT INTO \"VORNE_VEN.CONDICAO_PAGAMENTO\" (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO,"
    " DESCRICAO, DESTINO, ID_ESPECIE_COBRANCA, VENCIMENTO_PROGRAMADO, LIMITE_DIAS, TIPO_PAGAMENTO, TIPO_CONDICAO)"
    " SELECT 1000 + i, printf('B%06d', (i * 7919) % 100000), 'Condição ' || i || ' - ' || (i % 90) || ' dias',"
    " 'A', NULL, 0, i % 90, 'V', 0 FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
    " INSERT INTO \"VORNE_VEN.ENTIDADE\" (CODIGO_ENTIDADE, NOME, ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO)"
    " SELECT 100000 + i, 'CLIENTE ' || ((i * 7919) % 100000) || CASE WHEN i % 10 = 0 THEN ' SILVA' ELSE ' SOUZA' END,"
    " 'RUA ' || (i % 500) || ', ' || i, 'CIDADE ' || (i % 300), 'SP', printf('%014d', i), printf('%09d', i) FROM n",
};

const QString kEntidades = QStringLiteral(
    "SELECT NOME AS \"Nome\", CODIGO_ENTIDADE AS \"Código\", CIDADE AS \"Cidade\", UF FROM VORNE_VEN.ENTIDADE"
    " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME");

// The ERP database with the large tables, adopted by the data module as the host hands it over.
struct Erp {
    Erp()
    {
        qputenv("VORNE_ROLE_PASSWORD", "BancoDeMedicao1");
        const QString path = dir.filePath(QStringLiteral("erp.db"));
        erpdb::createErpDatabase(path, {true});
        connection = erpdb::openErpConnection(path);
        sqlite = dynamic_cast<db::sqlite::SqliteConnection*>(connection.get());
        for (const char* sql : kFill)
            if (sqlite3_exec(sqlite->nativeHandle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(sqlite->nativeHandle()));
        dataModule.Database1.setHandle(connection.get());
    }
    ~Erp() { dataModule.Database1.setHandle(nullptr); }

    QTemporaryDir dir;
    db::ConnectionPtr connection;
    db::sqlite::SqliteConnection* sqlite = nullptr;
    TDataModule_Library dataModule;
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

// The dataset's statement as the engine receives it, its parameters bound, every column read.
int bareRows(db::sqlite::SqliteConnection& connection, data::Query& query)
{
    const auto translation = connection.translation(query.sql().text());
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(connection.nativeHandle(), translation->statements.front().constData(), -1, &st, nullptr);
    for (int i = 0; i < translation->parameterNames.size(); ++i) {
        const QByteArray text = query.paramByName(translation->parameterNames[i]).value().toString().toUtf8();
        sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    return bench::stepReadingEveryColumn(st);
}

struct Line {
    const char* what;
    std::vector<double> screen;
    std::vector<double> bare;
    int rows = 0;
    double goal = 1.3;
    const char* peer = "bare statement";
};

void print(const Line& l)
{
    const double s = median(l.screen), b = median(l.bare), r = s / b;
    std::printf("%-34s %8.1f ms  %-15s %8.1f ms  rows %6d  ratio %5.2f (goal: at most %.1f) %s\n", l.what, s, l.peer,
                b, l.rows, r, l.goal, r <= l.goal ? "met" : "NOT MET");
}

void paint(QWidget* w)
{
    w->grab();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    std::printf("Building the ERP database with %d payment conditions and %d entities...\n", kRows, kRows);
    Erp erp;
    ui::Application app;
    ui::ScriptedUser user(app);

    Line open{"list opened", {}, {}}, sorted{"list sorted by a title click", {}, {}},
        filtered{"list filtered (AplicaFiltro)", {}, {}};
    for (int run = 0; run < kRuns; ++run) {
        TF_Condicao_Pagamento* lista = nullptr;
        open.screen.push_back(msOf([&] {
            lista = app.create<TF_Condicao_Pagamento>(app);
            lista->resize(800, 600);
            lista->show();
            paint(lista->DBGrid1);
        }));
        data::Query& q = *lista->Q_Condicao_Pagamento;
        open.rows = q.recordCount();
        open.bare.push_back(msOf([&] { bareRows(*erp.sqlite, q); }));

        sorted.screen.push_back(msOf([&] {
            emit lista->DBGrid1->horizontalHeader()->sectionClicked(1);
            paint(lista->DBGrid1);
        }));
        sorted.rows = q.recordCount();
        sorted.bare.push_back(msOf([&] { bareRows(*erp.sqlite, q); }));

        filtered.screen.push_back(msOf([&] {
            lista->AplicaFiltro(QStringLiteral("DESCRICAO LIKE '%5%'"));
            paint(lista->DBGrid1);
        }));
        filtered.rows = q.recordCount();
        filtered.bare.push_back(msOf([&] { bareRows(*erp.sqlite, q); }));
        app.release(lista);
    }

    Line shown{"lookup shown (every entity)", {}, {}}, search{"lookup word search \"SILVA\"", {}, {}};
    for (int run = 0; run < kRuns; ++run) {
        auto* pesquisa = app.create<TF_PesquisaGlobal>(app);
        pesquisa->Query->sql().add(kEntidades);
        pesquisa->WordSearch = true;
        pesquisa->resize(800, 600);
        shown.screen.push_back(msOf([&] {
            pesquisa->show();
            paint(pesquisa->DBGrid1);
        }));
        shown.rows = pesquisa->Query->recordCount();
        shown.bare.push_back(msOf([&] { bareRows(*erp.sqlite, *pesquisa->Query); }));
        search.screen.push_back(msOf([&] {
            pesquisa->Word_Search->setText(QStringLiteral("silva"));
            pesquisa->B_Pesquisa->click();
            paint(pesquisa->DBGrid1);
        }));
        search.rows = pesquisa->Query->recordCount();
        search.bare.push_back(msOf([&] { bareRows(*erp.sqlite, *pesquisa->Query); }));
        app.release(pesquisa);
    }

    // The grid's first paint over an open dataset: binding, columns, current row and one frame.
    Line grid{"grid first paint, 100,000 rows", {}, {}};
    grid.goal = 1.2;
    grid.peer = "1,000 rows";
    {
        data::Query large, small;
        for (data::Query* q : {&large, &small}) {
            q->setDatabaseName(QStringLiteral("Data_Base"));
            q->sql().add(QStringLiteral("SELECT * FROM VORNE_VEN.ENTIDADE WHERE CODIGO_ENTIDADE > :DESDE ORDER BY CODIGO_ENTIDADE"));
        }
        large.paramByName(QStringLiteral("DESDE")).setAsInteger(100000);
        small.paramByName(QStringLiteral("DESDE")).setAsInteger(100000 + kRows - 1000);
        large.open();
        small.open();
        grid.rows = large.recordCount();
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
            grid.screen.push_back(firstPaint(large));
            grid.bare.push_back(firstPaint(small));
        }
    }

    std::printf("\nMedians of %d runs; peer measured in the same run:\n", kRuns);
    for (const Line* l : {&open, &sorted, &filtered, &shown, &search, &grid})
        print(*l);
    if (!user.errors().isEmpty())
        std::printf("\nMessages during the run: %s\n", qPrintable(user.errors().join(QLatin1Char('\n'))));
    return 0;
}
