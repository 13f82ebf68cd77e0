#pragma once
// Oracle SQL -> SQLite SQL, token by token (see SqlTokenizer: literals, quoted names, comments and
// parameters are never rewritten inside). What it handles:
//  - schema objects: `vorne_ven.Condicao_Pagamento` -> "VORNE_VEN.CONDICAO_PAGAMENTO" AS "CONDICAO_PAGAMENTO"
//    (the object name becomes the alias when none is given, so `CONDICAO_PAGAMENTO.COL` keeps
//    working; UPDATE/DELETE targets get the AS SQLite needs); `schema.table.column`;
//  - `DELETE schema.table WHERE ...` without FROM;
//  - registered routines `a.b.c` with or without parentheses -> calls of their SQLite functions;
//    an unknown `a.b.c` or `a.b(...)` fails naming it;
//  - `seq.NEXTVAL` / `seq.CURRVAL` -> calls on the qualified upper-case sequence name;
//  - SYSDATE, NVL, NVL2, TO_DATE, TO_CHAR, TO_NUMBER, TRUNC, ROUND, DECODE, ADD_MONTHS, LAST_DAY,
//    MONTHS_BETWEEN, INSTR, LPAD, RPAD -> our SQLite functions (OracleFunctions);
//  - USER, ROWNUM, date arithmetic, `||`, text compared with numbers, NULL order: OracleRewrites;
//    (SUBSTR, UPPER, LOWER, TRIM, LTRIM, RTRIM and REPLACE are overridden in the engine itself);
//  - '' is NULL, as in Oracle;
//  - `:name` / `:1` -> `?N`, N the position of the name in parameterNames (case-insensitive);
//  - `SET ROLE r [IDENTIFIED BY p]` -> call of kSetRoleRoutine('R', 'p');
//  - `BEGIN stmt; ...; END;` -> its statements, procedure calls as `SELECT proc(...)`;
//  - unquoted words are written in upper case, so result columns are named as Oracle names them.
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <vector>

#include "drivers/sqlite/SqliteRoutines.h"

namespace vorne::db::sqlite {

struct Translation {
    QStringList parameterNames;          // distinct, upper case, in order of first appearance
    std::vector<QByteArray> statements;  // UTF-8 SQLite statements
    bool block = false;                  // statements of a BEGIN ... END; block: no rows, all or nothing
    QString shownSql;                    // the Oracle text for error reports, a password masked
    bool writesFromRead = false;         // a sequence's NEXTVAL: a read statement that writes
};

class OracleTranslator {
public:
    struct Environment {
        const RoutineRegistry* routines = nullptr;
        // Whether "SCHEMA.OBJECT" is a table or view of the database.
        std::function<bool(const QString& qualifiedName)> objectExists;
    };

    explicit OracleTranslator(Environment environment) : m_env(std::move(environment)) {}

    // Throws DatabaseError naming the unknown routine or object, or the syntax at fault.
    Translation translate(const QString& sql) const;

    // SQLite function name under which a routine is registered.
    static QByteArray functionName(const QString& routineName);

private:
    Translation translateStatement(const QString& sql) const;

    Environment m_env;
};

} // namespace vorne::db::sqlite
