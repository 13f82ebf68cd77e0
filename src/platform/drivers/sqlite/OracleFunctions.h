#pragma once
// Oracle's scalar functions for the embedded engine: those the function table (OracleFunctionTable)
// has this engine emulate, registered from it under the names the translator writes (vorne_to_date,
// vorne_decode, ...) or over SQLite's own (UPPER, LOWER in full Unicode: "ação" -> "AÇÃO"; SUBSTR
// with Oracle's positions; TRIM, LTRIM, RTRIM, REPLACE with '' as NULL; TEXTO_BUSCA, a text in lower
// case without accents, what searches compare); then vorne_chain / vorne_steps / vorne_div for the
// translator's +, - and || chains and division, and the collation PORTUGUES (title sorts).
// Registering throws when the table and the bodies here do not list the same functions.
// Dates are text in the SqliteDateText form. Date format models: DD MM YYYY RRRR YY RR HH24 HH12 HH
// MI SS, separators and "quoted text"; a shorter input leaves the remaining fields at their start.
struct sqlite3;

namespace vorne::db::sqlite {

class OracleFunctions {
public:
    static void registerOn(sqlite3* db);
};

} // namespace vorne::db::sqlite
