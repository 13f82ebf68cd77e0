// Fetching 100,000 rows of ten columns through the SQLite driver (translation, value conversion to
// QVariant, dates to QDateTime) against a bare sqlite3_step loop over the same statement.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "MovementTable.h"
#include "drivers/sqlite/SqliteConnection.h"

namespace {

using vorne::db::sqlite::SqliteConnection;

constexpr int kRows = vorne::bench::kMovementRows;
const char* const kSelect = vorne::bench::kMovementBareSelect;

std::shared_ptr<SqliteConnection> database() { return vorne::bench::movementDatabase(); }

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
