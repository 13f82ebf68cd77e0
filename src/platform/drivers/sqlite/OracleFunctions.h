#pragma once
// Oracle's scalar functions for the embedded engine, under the names the translator writes
// (vorne_to_date, vorne_to_char, vorne_to_number, vorne_trunc, vorne_decode) plus overrides of
// SQLite's UPPER, LOWER (full Unicode: "ação" -> "AÇÃO") and SUBSTR (Oracle's positions; '' is NULL);
// vorne_chain / vorne_steps for chains of +, - and ||; TEXTO_BUSCA (a text in lower case without
// accents, what searches compare) and the collation PORTUGUES (title sorts).
// Dates are text in the SqliteDateText form. Date format models: DD MM YYYY RRRR YY RR HH24 HH12 HH
// MI SS, separators and "quoted text"; a shorter input leaves the remaining fields at their start.
struct sqlite3;

namespace vorne::db::sqlite {

class OracleFunctions {
public:
    static void registerOn(sqlite3* db);
};

} // namespace vorne::db::sqlite
