#pragma once
// Oracle forms that neither embedded SQLite nor PostgreSQL has, rewritten token by token before a
// translator writes the statement (the tokens of one statement or block, trailing ';' left out):
//  - `USER` -> SYS.SYS_CONTEXT('USERENV', 'SESSION_USER'); `SYS_CONTEXT(` -> SYS.SYS_CONTEXT(;
//  - `WHERE ... ROWNUM <= n` (also `< n`, `= 1`), joined by AND at its query's level -> `1 = 1` and
//    `LIMIT n` at the end of that level; a level that aggregates or is DISTINCT reads its one
//    table through `(SELECT * FROM table WHERE ... LIMIT n) alias`, as Oracle numbers the rows
//    before aggregating; another use of ROWNUM is refused with a clear message;
//  - binary `+`, `-` and `||` -> the dialect's date-aware arithmetic and NULL-ignoring
//    concatenation: on SQLite one flat VORNE_CHAIN(a, '+', b, '||', c ...) call a chain, however
//    long (see OracleFunctions), on PostgreSQL OPERATOR(SYS.+) and the like (same precedence as
//    Oracle's: *, / bind tighter), where the operands of || become text through TO_CHAR first;
//  - `a / b` divides exactly (10 / 4 is 2.5): VORNE_DIV(a, b) on SQLite, `b::NUMERIC` on PostgreSQL;
//  - a comparison of an operand with a number literal -> TO_NUMBER(operand): text compared with a
//    number compares as numbers, as in Oracle;
//  - on SQLite, ORDER BY items get Oracle's NULL order: NULLS LAST ascending, NULLS FIRST
//    descending, unless the item says otherwise (PostgreSQL already orders NULLs so);
//  - on SQLite, `FOR UPDATE ...` is left out: a transaction there already holds the database's
//    write lock from its start (PostgreSQL locks the rows itself).
// Definitions (CREATE, ALTER, DROP) and SET ROLE are left as written.
#include <QString>

#include "drivers/oracle/OracleStatementShape.h"

namespace vorne::db::oracle {

enum class OracleDialectTarget { Sqlite, Postgres };

// Rewrites `tokens` (one statement or block, without the trailing semicolons); throws
// DatabaseError (quoting `sql`) for a form it cannot keep faithful.
void rewriteOracleForms(Tokens& tokens, OracleDialectTarget target, const QString& sql);

} // namespace vorne::db::oracle
