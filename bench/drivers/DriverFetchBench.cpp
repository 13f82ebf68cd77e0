// Fetching 100,000 rows of ten columns through the SQLite driver (translation, value conversion to
// QVariant, dates to QDateTime) against a bare sqlite3_step loop over the same statement.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "drivers/sqlite/SqliteConnection.h"

namespace {

using vorne::db::sqlite::SqliteConnection;

constexpr int kRows = 100000;
const char* const kSelect = "SELECT * FROM \"VORNE_VEN.MOVIMENTO\"";

std::shared_ptr<SqliteConnection> database()
{
    static std::shared_ptr<SqliteConnection> db = [] {
        auto c = SqliteConnection::open(QStringLiteral(":memory:"), nullptr, true);
        c->exec(QStringLiteral(
            "CREATE TABLE VORNE_VEN.MOVIMENTO (ID NUMBER(10) PRIMARY KEY, EMPRESA NUMBER(4), DESCRICAO VARCHAR2(60),"
            " VALOR NUMBER(12,2), DATA DATE, TIPO VARCHAR2(2), QUANTIDADE NUMBER(10,3), OBS VARCHAR2(100),"
            " VENCIMENTO DATE, SITUACAO NUMBER(1))"));
        sqlite3_exec(c->nativeHandle(),
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                     " INSERT INTO \"VORNE_VEN.MOVIMENTO\" SELECT i, i % 7, 'Movimento número ' || i, i * 1.25,"
                     " '2024-01-15 10:30:00', 'CO', i / 3.0, 'observação', '2024-02-15 00:00:00', i % 2 FROM n",
                     nullptr, nullptr, nullptr);
        return c;
    }();
    return db;
}

void driverFetch(benchmark::State& state)
{
    auto db = database();
    for (auto _ : state) {
        auto st = db->prepare(QString::fromLatin1(kSelect));
        int rows = 0;
        while (st->step()) {
            for (int c = 0; c < 10; ++c)
                benchmark::DoNotOptimize(st->value(c));
            ++rows;
        }
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void bareFetch(benchmark::State& state)
{
    sqlite3* db = database()->nativeHandle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr);
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 10; ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
                default: benchmark::DoNotOptimize(sqlite3_column_text(st, c)); break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(st);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(bareFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(driverFetch)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
