#pragma once
// Oracle SQL -> PostgreSQL SQL, token by token (the drivers' Oracle front end: literals, quoted
// names, comments and parameters are never rewritten inside).
//
// Names: PostgreSQL has the schemas itself (vorne, vorne_ven, vorne_fin, vorne_mat, vorne_fis and
// sys for the dialect's own objects), every object created unquoted, so in lower case. Oracle folds
// unquoted names to upper case, PostgreSQL to lower case; the mapping is:
//  - unquoted words are sent as written (the server folds them);
//  - a quoted name without lower-case letters ("DESCRICAO", Oracle's spelling of an unquoted name)
//    is sent in lower case ("descricao"); other quoted names ("Descrição", "Data") as written;
//  - result column names without upper-case letters come back in upper case (resultName), so
//    columns are named as Oracle names them and quoted aliases keep their spelling.
//  (An Oracle name quoted in lower case, "abc", therefore reads back as ABC.)
//
// What else it rewrites:
//  - routines `schema.package.routine` and `schema.routine` of the routine catalog, with or without
//    parentheses -> `schema.package__routine(...)`; a procedure (a function returning void) only as
//    a statement of a block; an unknown `a.b.c(...)` fails naming it;
//  - `seq.NEXTVAL` / `seq.CURRVAL` -> sys.nextval('SEQ') / sys.currval('SEQ');
//  - SYSDATE, NVL, NVL2, TO_DATE, TO_CHAR, TO_NUMBER, TRUNC, ROUND, SUBSTR, ADD_MONTHS, LAST_DAY,
//    MONTHS_BETWEEN, INSTR, LPAD, RPAD, TRIM, LTRIM, RTRIM, REPLACE -> the dialect's functions (PgDialect),
//    DECODE -> CASE, MINUS -> EXCEPT; UPPER and LOWER are the server's own (UTF-8 character type);
//  - a session table (addSessionTable) -> pg_temp.table, the connection's own temporary table;
//  - `DELETE schema.table WHERE ...` without FROM; a sub-select in FROM without alias gets one;
//  - '' is NULL, as in Oracle; USER, ROWNUM, date arithmetic, `||`, text compared with numbers:
//    OracleRewrites;
//  - `:name` / `:1` -> `$N`, numbered per statement (a block's statements are prepared one by one);
//    names are case-insensitive and a name used twice is one parameter;
//  - `SET ROLE r [IDENTIFIED BY p]` -> SELECT sys.set_role($1, $2) with the role and the password
//    as bound values (never in the statement text); the routine returns the refusal as text;
//  - `BEGIN stmt; ...; END;` -> its statements, procedure calls as `SELECT proc(...)`.
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace vorne::db::qtsql {

struct PgRoutine {
    QString pgName;          // "vorne.pkg_vorne__get_empresa"
    bool procedure = false;  // returns void
};

// Routines of the database by Oracle name in upper case ("VORNE.PKG_VORNE.GET_EMPRESA").
using PgRoutineCatalog = QHash<QString, PgRoutine>;

struct PgTranslation {
    QStringList parameterNames;    // distinct, upper case, in order of first appearance
    QStringList statements;        // PostgreSQL statements, parameters as $N
    // For each statement, what its $1, $2... are: indexes into parameterNames (or fixedValues).
    std::vector<std::vector<int>> statementParameters;
    bool block = false;            // statements of a BEGIN ... END; block: no rows, all or nothing
    QVariantList fixedValues;      // bound instead of parameters (SET ROLE's role and password)
    bool resultIsRefusal = false;  // the single value returned, when not null, is the error to raise
    QString shownSql;              // the Oracle text for error reports, a password masked
};

class PgTranslator {
public:
    explicit PgTranslator(const PgRoutineCatalog* routines) : m_routines(routines) {}

    // Throws DatabaseError naming the unknown routine, or the syntax at fault.
    PgTranslation translate(const QString& sql) const;
    // A table each connection has a private copy of, as Oracle's global temporary tables
    // ("VORNE.VORNE_SESSION"): written as the connection's temporary table of the same name.
    void addSessionTable(const QString& oracleName);

    // The Oracle name of a PostgreSQL function: vorne.pkg_vorne__get_empresa ->
    // "VORNE.PKG_VORNE.GET_EMPRESA".
    static QString oracleRoutineName(const QString& schema, const QString& function);
    // A quoted Oracle name as PostgreSQL knows it, and a result column name as Oracle gives it.
    static QString pgName(const QString& oracleQuotedName);
    static QString resultName(const QString& pgColumnName);

private:
    PgTranslation translateStatement(const QString& sql) const;

    const PgRoutineCatalog* m_routines;
    QSet<QString> m_sessionTables;
};

} // namespace vorne::db::qtsql
