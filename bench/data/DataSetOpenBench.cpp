// Opening a Query over 100,000 rows of ten columns (translation, fields from declared types, every
// row kept as field values) against a bare sqlite3_step loop that keeps the same rows as plain C++
// values. Prints both, their ratio (goal: at most 1.5) and the heap the open dataset holds per row.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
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

std::map<std::string, double> g_nsPerIteration;

void queryOpen(benchmark::State& state)
{
    database();
    for (auto _ : state) {
        vorne::data::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.sql().add(QString::fromLatin1(kSelect));
        q.open();
        if (q.recordCount() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(q.fieldByName(QStringLiteral("VALOR"))->asFloat());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

using Cell = std::variant<std::monostate, long long, double, std::string>;

void bareStep(benchmark::State& state)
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

BENCHMARK(bareStep)->Unit(benchmark::kMillisecond);
BENCHMARK(queryOpen)->Unit(benchmark::kMillisecond);

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                g_nsPerIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

double heapBytesPerRow()
{
    database();
    const auto before = mallinfo2().uordblks;
    vorne::data::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().add(QString::fromLatin1(kSelect));
    q.open();
    const auto after = mallinfo2().uordblks;
    return double(after - before) / kRows;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = g_nsPerIteration["bareStep"];
    const double query = g_nsPerIteration["queryOpen"];
    if (bare > 0 && query > 0)
        std::printf("\nQuery open / bare sqlite3_step loop: %.2f (goal: at most 1.5)\n", query / bare);
    std::printf("Heap held by the open Query: %.0f bytes per row of ten columns\n", heapBytesPerRow());
    benchmark::Shutdown();
    return 0;
}
