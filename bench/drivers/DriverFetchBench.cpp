// Fetching 100,000 rows of ten columns through the SQLite driver (translation, value conversion to
// QVariant, dates to QDateTime) against a bare sqlite3_step loop over the same statement.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "BareSqlite.h"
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
        const int rows = vorne::bench::stepReadingEveryColumn(db, kSelect);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(bareFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(driverFetch)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
