// Fetching 100,000 rows of ten columns through the SQLite driver (translation, value conversion to
// QVariant, dates to QDateTime) against a bare sqlite3_step loop over the same statement; long
// chains of + and || translated and run.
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

// A sum and a concatenation of n terms each, translated and run: milliseconds, where nested calls
// took 2.6 s for 10,000 terms and 11 s for 20,000 (and 40 overflowed the engine's parser).
void longChain(benchmark::State& state)
{
    const auto n = int(state.range(0));
    QStringList ones, letters;
    for (int i = 0; i < n; ++i) {
        ones.append(QStringLiteral("1"));
        letters.append(QStringLiteral("'a'"));
    }
    const QString sql = QStringLiteral("SELECT %1, LENGTH(%2) FROM DUAL")
                            .arg(ones.join(QStringLiteral(" + ")), letters.join(QStringLiteral(" || ")));
    auto db = vorne::db::sqlite::SqliteConnection::open(QStringLiteral(":memory:"), nullptr, true);
    for (auto _ : state) {
        auto st = db->prepare(sql);
        if (!st->step() || st->value(0).toInt() != n)
            state.SkipWithError("wrong sum");
    }
}

} // namespace

BENCHMARK(bareFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(driverFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(longChain)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
