#pragma once
// What both translators do the same way with the library's Oracle SQL, each back end supplying
// only its own names:
//  - readOracleStatement: the text tokenized, its trailing `;` dropped, the Oracle forms rewritten
//    for the target (OracleRewrites), then read as a block's statements, a SET ROLE or one
//    statement;
//  - StatementWriter: walks one statement's tokens and writes literals ('' as NULL), symbols,
//    SYSDATE, the functions of the back end's table, `DELETE t` as `DELETE FROM t`,
//    `seq.NEXTVAL` / `seq.CURRVAL`, routine calls and a block's procedure calls; parameters and
//    the other names are the back end's (its writer overrides parameter() and name()).
#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

#include "drivers/oracle/OracleRewrites.h"
#include "drivers/oracle/OracleStatementShape.h"

namespace vorne::db::oracle {

struct OracleStatement {
    Tokens tokens;                      // rewritten for the target, trailing `;` left out
    bool block = false;                 // BEGIN ... END;
    std::vector<TokenRange> statements; // a block's statements, or the one statement (none for SET ROLE)
    std::optional<SetRole> role;        // a SET ROLE statement
};
OracleStatement readOracleStatement(const QString& sql, OracleDialectTarget target);

// Words that may follow a table or a sub-select and are not its alias.
bool isClauseWord(const QString& upper);
// Oracle schemas the library's objects live in (upper case), SYS included.
bool isLibrarySchema(const QString& upperName);
const QStringList& librarySchemas();

// A back end's names for what Oracle names otherwise.
struct DialectNames {
    QString sysdate;                          // written for SYSDATE
    QString sequenceFunctionPrefix;           // + "nextval" / "currval" takes the sequence's name
    const QHash<QString, QString>* functions; // Oracle function -> the back end's, by upper-case name
    int errorCode;                            // code of the translator's own errors
};

// A routine of the database as the back end calls it.
struct RoutineTarget {
    QString function;
    bool procedure = false; // only called as a statement of a block
};

// Writes one statement (no `;` inside), tokens[begin, end), for one back end.
class StatementWriter {
public:
    StatementWriter(const DialectNames& names, const QString& sql, QStringList& parameterNames, const Tokens& tokens,
                    size_t begin, size_t end);
    virtual ~StatementWriter() = default;

    QString plain();
    // A statement of a block that is not DML: a procedure call, `name` or `name(args)`.
    QString procedureCall();
    // Whether what was written calls a sequence's NEXTVAL (a write inside whatever statement).
    bool callsNextval() const { return m_nextval; }

protected:
    // The routine of that Oracle name, if the database has it.
    virtual std::optional<RoutineTarget> routine(const QString& name) const = 0;
    // Writes the marker of the parameter token t.
    virtual void parameter(const SqlToken& t) = 0;
    // Writes the name starting at `start`; returns the index after what it wrote.
    virtual size_t name(size_t start, size_t end) = 0;
    // Called after a symbol other than `;` is written.
    virtual void afterSymbol(size_t) {}

    [[noreturn]] void fail(const QString& message) const;
    [[noreturn]] void undeclared(const QString& name) const;
    void write(const QString& text, bool space);
    void run(size_t i, size_t end);
    // Parts of the dotted name starting at i (names upper-cased unless quoted); i moves past it.
    QStringList chain(size_t& i, size_t end) const;
    // Index of the named parameter among the statement's names, added when new.
    int parameterIndex(const SqlToken& t);
    // Index of the `)` closing the `(` at `open`.
    size_t closing(size_t open, size_t end) const;
    // The token ranges of the arguments of the call whose `(` is at `open` and `)` at `close`.
    std::vector<std::pair<size_t, size_t>> arguments(size_t open, size_t close) const;
    // Refuses a call of an Oracle function of the table (`(` at `open`) with fewer or more
    // arguments than Oracle takes, as Oracle does.
    void countArguments(const QString& function, size_t open, size_t end) const;
    // A one-word name `word` at `start` (i past it): SYSDATE, a function of the back end's table or
    // the DELETE of `DELETE t`. False when it is none of those and nothing was written.
    bool writeDialectWord(const QString& word, size_t start, size_t i, size_t end, bool call);
    // A dotted name: `seq.NEXTVAL` / `seq.CURRVAL` or a routine. False when it is neither.
    bool writeSequenceOrRoutine(const QStringList& parts, size_t start, size_t i, bool call);

    const DialectNames& m_names;
    const QString& m_sql;
    QStringList& m_parameters;
    const Tokens& m_t;
    size_t m_begin;
    size_t m_end;
    QString m_out;
    bool m_glue = false; // the next text follows without a space
    bool m_nextval = false;
};

} // namespace vorne::db::oracle
