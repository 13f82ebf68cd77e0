// Opening 100,000 rows of ten columns, side by side in one run:
//   queryOpen       our Query reading the whole result at open (translation, fields from declared
//                   types, every row kept as values)
//   queryWalk       our Query as lists use it: opened on its first block, then walked to the last
//                   row, reading on demand
//   queryFirstBlock our Query opened on its first block (what a list waits for before it shows)
//   bareFirstRow    the bare statement prepared and stepped to its first row
//   qsqlQuery       Qt's QSqlQuery on the QSQLITE driver, forward only, every row kept as a QSqlRecord
//   qsqlQueryModel  Qt's QSqlQueryModel with every row fetched
//   bareReadOnly    a bare sqlite3_step loop that only reads each column (the engine's floor)
//   bareKeepVariant a bare sqlite3_step loop keeping the rows as std::variant cells
//   bareKeepQVariant a bare sqlite3_step loop keeping the rows as QVariant cells, each text its own
//                   QString, dates left as text: what keeping Qt values costs done plainly
// Qt's driver gets its own in-memory copy of the same table. Prints the ratios, their goals and the
// heap the open Query and the kept QSqlRecords hold per row.
#include "BareSqlite.h"
#include "BenchReport.h"

#include <malloc.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <string>
#include <variant>
#include <vector>

#include "MovementTable.h"
#include "data/Database.h"
#include "data/Query.h"
#include "drivers/sqlite/SqliteConnection.h"

namespace {

using vorne::db::sqlite::SqliteConnection;

constexpr int kRows = vorne::bench::kMovementRows;
const char* const kSelect = vorne::bench::kMovementSelect;
const char* const kBareSelect = vorne::bench::kMovementBareSelect;

std::shared_ptr<SqliteConnection> connection() { return vorne::bench::movementDatabase(); }

vorne::data::Database& database()
{
    static vorne::data::Database db;
    static bool ready = [] {
        db.setDatabaseName(QStringLiteral("Data_Base"));
        db.setHandle(connection().get());
        return true;
    }();
    (void)ready;
    return db;
}

// The same table, filled by the same statement, on a connection of Qt's own SQLite driver.
QSqlDatabase qtDatabase()
{
    static const QString name = [] {
        const QString n = QStringLiteral("qt_bench");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), n);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QSqlQuery q(db);
        q.exec(QString::fromLatin1(vorne::bench::kMovementBareCreate));
        q.exec(QString::fromLatin1(vorne::bench::kMovementBareFill));
        return n;
    }();
    return QSqlDatabase::database(name);
}

std::unique_ptr<vorne::data::Query> movementQuery(int block)
{
    database();
    auto q = std::make_unique<vorne::data::Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().add(QString::fromLatin1(kSelect));
    q->setFetchBlock(block);
    return q;
}

void queryOpen(benchmark::State& state)
{
    for (auto _ : state) {
        auto q = movementQuery(0);
        q->open();
        if (q->recordCount() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(q->fieldByName(QStringLiteral("VALOR"))->asFloat());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void queryWalk(benchmark::State& state)
{
    for (auto _ : state) {
        auto q = movementQuery(vorne::data::DataSet::kDefaultFetchBlock);
        q->open();
        q->last();
        if (q->recordCount() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(q->fieldByName(QStringLiteral("VALOR"))->asFloat());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void queryFirstBlock(benchmark::State& state)
{
    for (auto _ : state) {
        auto q = movementQuery(vorne::data::DataSet::kDefaultFetchBlock);
        q->open();
        benchmark::DoNotOptimize(q->fieldByName(QStringLiteral("VALOR"))->asFloat());
    }
}

void bareFirstRow(benchmark::State& state)
{
    sqlite3* db = connection()->nativeHandle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kBareSelect, -1, &st, nullptr);
        if (sqlite3_step(st) != SQLITE_ROW)
            state.SkipWithError("no row");
        benchmark::DoNotOptimize(sqlite3_column_double(st, 3));
        sqlite3_finalize(st);
    }
}

std::vector<QSqlRecord> qsqlRecords(QSqlDatabase db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QString::fromLatin1(kBareSelect));
    std::vector<QSqlRecord> rows;
    while (q.next())
        rows.push_back(q.record());
    return rows;
}

void qsqlQuery(benchmark::State& state)
{
    const QSqlDatabase db = qtDatabase();
    for (auto _ : state) {
        const std::vector<QSqlRecord> rows = qsqlRecords(db);
        if (rows.size() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows.back().value(3).toDouble());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void qsqlQueryModel(benchmark::State& state)
{
    const QSqlDatabase db = qtDatabase();
    for (auto _ : state) {
        QSqlQueryModel model;
        model.setQuery(QString::fromLatin1(kBareSelect), db);
        while (model.canFetchMore())
            model.fetchMore();
        if (model.rowCount() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(model.index(kRows - 1, 3).data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void bareReadOnly(benchmark::State& state)
{
    sqlite3* db = connection()->nativeHandle();
    for (auto _ : state) {
        const int rows = vorne::bench::stepReadingEveryColumn(db, kBareSelect);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

using Cell = std::variant<std::monostate, long long, double, std::string>;

void bareKeepVariant(benchmark::State& state)
{
    sqlite3* db = connection()->nativeHandle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kBareSelect, -1, &st, nullptr);
        std::vector<std::vector<Cell>> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<Cell> row(10);
            for (int c = 0; c < 10; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: row[c] = sqlite3_column_int64(st, c); break;
                case SQLITE_FLOAT: row[c] = sqlite3_column_double(st, c); break;
                case SQLITE_TEXT:
                    row[c] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                         sqlite3_column_bytes(st, c));
                    break;
                default: break;
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        if (rows.size() != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void bareKeepQVariant(benchmark::State& state)
{
    sqlite3* db = connection()->nativeHandle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kBareSelect, -1, &st, nullptr);
        std::vector<QVector<QVariant>> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QVector<QVariant> row;
            row.reserve(10);
            for (int c = 0; c < 10; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: row.append(qlonglong(sqlite3_column_int64(st, c))); break;
                case SQLITE_FLOAT: row.append(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT:
                    row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                 sqlite3_column_bytes(st, c)));
                    break;
                default: row.append(QVariant()); break;
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        if (rows.size() != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <typename F>
double heapBytesPerRow(F&& open)
{
    const auto before = mallinfo2().uordblks;
    const auto kept = open();
    const auto after = mallinfo2().uordblks;
    return double(after - before) / kRows;
}

} // namespace

BENCHMARK(bareReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(bareKeepVariant)->Unit(benchmark::kMillisecond);
BENCHMARK(bareKeepQVariant)->Unit(benchmark::kMillisecond);
BENCHMARK(qsqlQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(qsqlQueryModel)->Unit(benchmark::kMillisecond);
BENCHMARK(queryOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(queryWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(queryFirstBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareFirstRow)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // Qt's SQL drivers are plug-ins
    vorne::bench::Figures figures;
    if (!figures.run(argc, argv))
        return 1;
    figures.ratio("Query open / QSqlQuery keeping QSqlRecords:", "queryOpen", "qsqlQuery", 0.8);
    figures.ratio("Query open / bare read-only sqlite3_step loop:", "queryOpen", "bareReadOnly", 2.0);
    figures.ratio("Query walked to its last row on demand / bare read-only loop:", "queryWalk", "bareReadOnly", 2.0);
    // What a list waits for: its first block (200 rows, and one more to know whether more follow)
    // against the engine's first row; a figure to read, the screens' goal is over their statements.
    figures.ratio("Query first block / bare statement's first row:", "queryFirstBlock", "bareFirstRow", 0);
    figures.ratio("Query open / QSqlQueryModel fetching all:", "queryOpen", "qsqlQueryModel", 0.8);
    figures.ratio("Query open / bare loop keeping std::variant rows:", "queryOpen", "bareKeepVariant", 1.5);
    // What keeping Qt values costs done plainly, over the engine's floor, beside what the Query
    // (texts shared between equal cells, dates parsed once per distinct text) makes of it.
    figures.ratio("Bare loop keeping QVariant rows / bare read-only loop:", "bareKeepQVariant", "bareReadOnly", 0);
    figures.ratio("Query open / bare loop keeping QVariant rows:", "queryOpen", "bareKeepQVariant", 0);
    database();
    const double query = heapBytesPerRow([] {
        auto q = movementQuery(0);
        q->open();
        return q;
    });
    const double records = heapBytesPerRow([] { return qsqlRecords(qtDatabase()); });
    std::printf("Heap per row of ten columns: Query %.0f bytes, QSqlRecords %.0f bytes (ratio %.2f)\n", query, records,
                query / records);
    benchmark::Shutdown();
    return 0;
}
