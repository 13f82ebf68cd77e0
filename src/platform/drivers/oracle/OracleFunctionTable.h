#pragma once
// The Oracle functions the library's SQL may call beyond the engines' common ones, and how each
// back end provides them: one table. The embedded engine registers its functions from it
// (OracleFunctions), both translators take from it the names they write, and a test holds
// PostgreSQL's script (PgDialect) to it. Each function names the case rows that pin it: what
// Oracle gives for a SELECT of a few expressions FROM DUAL, run on every back end by the shared
// statement tests, so that a function cannot behave in one engine otherwise than in another.
#include <QHash>
#include <QString>
#include <vector>

#include "drivers/oracle/OracleRewrites.h"

namespace vorne::db::oracle {

// How a back end provides one function.
enum class Provision {
    Emulated,  // ours: registered by the embedded engine, defined as sys.<name> by PostgreSQL's script
    Native,    // the engine's own function
    Rewritten, // the translator writes the call in other terms (DECODE and NVL2 as CASE)
};

struct EngineFunction {
    Provision provision;
    const char* name; // what the translator writes (the engine's function); empty when rewritten
};

struct OracleFunction {
    const char* name; // as Oracle SQL writes it
    int minArguments;
    int maxArguments; // -1: any number from minArguments
    const char* meaning;
    EngineFunction sqlite;
    EngineFunction postgres;
    std::vector<const char*> cases; // names of the case rows that pin it (oracleFunctionCases)
};

// A SELECT <expressions> FROM DUAL on a fresh demo database and what Oracle gives for it.
struct OracleFunctionCase {
    const char* name;
    const char* expressions;
    const char* row;           // the one row, columns joined by '|', NULL written NULL
    const char* error = nullptr; // or: the statement fails with a message holding this
};

const std::vector<OracleFunction>& oracleFunctions();
// The function of that upper-case name, or null.
const OracleFunction* oracleFunction(const QString& upperName);
const std::vector<OracleFunctionCase>& oracleFunctionCases();

// The back end's functions of another name than Oracle's, by Oracle's upper-case name: what the
// translator writes for a call.
QHash<QString, QString> engineFunctionNames(OracleDialectTarget target);

} // namespace vorne::db::oracle
