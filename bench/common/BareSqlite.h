#pragma once
// The engine's floor that the datasets are measured against: a prepared statement stepped to its
// end, every column of every row read as the engine gives it and nothing kept.
#include <sqlite3.h>

#include <cstdint>

namespace vorne::bench {

// Steps `st` to its end and finalizes it; returns the rows read.
inline int stepReadingEveryColumn(sqlite3_stmt* st)
{
    const int columns = sqlite3_column_count(st);
    volatile std::int64_t sink = 0; // keeps the reads from being optimised away
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: sink = sink + sqlite3_column_int64(st, c); break;
            case SQLITE_FLOAT: sink = sink + std::int64_t(sqlite3_column_double(st, c)); break;
            default: sink = sink + std::int64_t(sqlite3_column_text(st, c) != nullptr); break;
            }
        }
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

// Prepares `sql` on `db` and steps it as above.
inline int stepReadingEveryColumn(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    return stepReadingEveryColumn(st);
}

} // namespace vorne::bench
