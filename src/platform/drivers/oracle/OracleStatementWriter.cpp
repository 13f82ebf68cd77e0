/*
 * Reads Oracle SQL into token ranges and writes each range back as SQL for one back end.
 * readOracleStatement() trims and rewrites the tokens before it computes a range, so the ranges
 * fit only the token list returned with them. A StatementWriter then walks one range: plain() or
 * procedureCall() starts it, and run() writes literals and symbols itself but hands names and
 * parameters to the derived class, which has shared helpers for dialect words, sequences and
 * routines. The text gathers in m_out, so a writer is good for one such call.
 */
#include "drivers/oracle/OracleStatementWriter.h"

#include <QSet>

#include "core/SqlQuoting.h"
#include "drivers/DatabaseError.h"
#include "drivers/oracle/OracleFunctionTable.h"
#include "drivers/oracle/SqlTokenizer.h"

namespace vorne::db::oracle {

OracleStatement readOracleStatement(const QString& sql, OracleDialectTarget target)
{
    OracleStatement result;
    result.tokens = SqlTokenizer::tokenize(sql);
    Tokens& t = result.tokens;
    // The rewriting expects no trailing `;`, so the cut comes first. It can add tokens (a `LIMIT
    // n`, for one), which is why end is read only after it.
    t.resize(statementEnd(t, sql));
    rewriteOracleForms(t, target, sql);
    const size_t end = t.size();
    if (t[0].isWord("BEGIN")) {
        result.block = true;
        // The assignment in the next condition is meant: it stores the role and tests whether
        // there is one. The statement list then stays empty.
        result.statements = blockStatements(t, end, sql);
    } else if ((result.role = setRoleOf(t, end, sql))) {
        result.block = true; // no rows
    } else {
        // The DML flag is set whatever the first word is, so a lone CREATE is not mistaken for a
        // procedure call.
        result.statements.push_back({0, end, true});
    }
    return result;
}

bool isClauseWord(const QString& upper)
{
    // Built once, on the first call. The lookup is case-sensitive, so the caller must pass the
    // word in upper case.
    static const QSet<QString> words = {
        QStringLiteral("WHERE"), QStringLiteral("ON"), QStringLiteral("USING"), QStringLiteral("JOIN"),
        QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("FULL"),
        QStringLiteral("OUTER"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"), QStringLiteral("GROUP"),
        QStringLiteral("ORDER"), QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("INTERSECT"),
        QStringLiteral("MINUS"), QStringLiteral("EXCEPT"), QStringLiteral("SET"), QStringLiteral("VALUES"),
        QStringLiteral("SELECT"), QStringLiteral("CONNECT"), QStringLiteral("START"), QStringLiteral("FOR"),
        QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("FETCH"), QStringLiteral("WINDOW"),
        QStringLiteral("RETURNING"), QStringLiteral("INDEXED"), QStringLiteral("NOT"), QStringLiteral("WITH"),
    };
    return words.contains(upper);
}

const QStringList& librarySchemas()
{
    static const QStringList schemas = {
        QStringLiteral("VORNE"), QStringLiteral("VORNE_VEN"), QStringLiteral("VORNE_FIN"),
        QStringLiteral("VORNE_MAT"), QStringLiteral("VORNE_FIS"), QStringLiteral("SYS"),
    };
    return schemas;
}

bool isLibrarySchema(const QString& upperName) { return librarySchemas().contains(upperName); }

// Names, text, parameter list and tokens are kept as references and must outlive the writer.
// Writers given the same parameter list number their parameters together.
StatementWriter::StatementWriter(const DialectNames& names, const QString& sql, QStringList& parameterNames,
                                 const Tokens& tokens, size_t begin, size_t end)
    : m_names(names), m_sql(sql), m_parameters(parameterNames), m_t(tokens), m_begin(begin), m_end(end)
{
}

QString StatementWriter::plain()
{
    run(m_begin, m_end);
    return m_out;
}

// The call becomes a SELECT of the routine's function: if routine() maps `PKG.P` to pkg_p, then
// `PKG.P(1)` is written as `SELECT pkg_p(1)` and a bare `PKG.P` as `SELECT pkg_p()`. The arguments
// go through run(), so parameters and nested calls in them are translated as usual.
QString StatementWriter::procedureCall()
{
    size_t i = m_begin;
    const QString name = chain(i, m_end).join(u'.');
    const std::optional<RoutineTarget> target = routine(name);
    if (!target)
        undeclared(name);
    if (!target->procedure)
        fail(QStringLiteral("ORA-06550: %1 is a function, not a procedure").arg(name));
    write(QStringLiteral("SELECT ") + target->function, false);
    if (i == m_end)
        write(QStringLiteral("()"), false);
    else if (!m_t[i].isSymbol("("))
        fail(QStringLiteral("ORA-06550: unexpected text after the call of %1").arg(name));
    run(i, m_end);
    return m_out;
}

void StatementWriter::fail(const QString& message) const { throw DatabaseError(message, m_names.errorCode, m_sql); }

void StatementWriter::undeclared(const QString& name) const
{
    fail(QStringLiteral("ORA-06550: identifier '%1' must be declared").arg(name));
}

// A space is written only when asked for, and never at the very start. Each call clears m_glue, so
// the flag holds for one text only.
void StatementWriter::write(const QString& text, bool space)
{
    if (space && !m_glue && !m_out.isEmpty())
        m_out += u' ';
    m_glue = false;
    m_out += text;
}

QStringList StatementWriter::chain(size_t& i, size_t end) const
{
    QStringList parts{m_t[i].name()};
    ++i;
    // A name must follow the dot within the range; otherwise i stays on the dot, as for `t.*`, and
    // the caller goes on from there. For `A.B.C` i moves by 5.
    while (i + 1 < end && m_t[i].isSymbol(".") && isName(m_t[i + 1])) {
        parts.append(m_t[i + 1].name());
        i += 2;
    }
    return parts;
}

// Indexes count from 0 in order of first appearance: `:a, :b, :a` gives 0, 1, 0.
int StatementWriter::parameterIndex(const SqlToken& t)
{
    const QString name = t.name();
    qsizetype index = m_parameters.indexOf(name);
    if (index < 0) {
        m_parameters.append(name);
        index = m_parameters.size() - 1;
    }
    return int(index);
}

void StatementWriter::run(size_t i, size_t end)
{
    while (i < end) {
        const SqlToken& t = m_t[i];
        switch (t.kind) {
        case SqlToken::Parameter:
            parameter(t);
            ++i;
            break;
        case SqlToken::String:
            // Oracle treats the empty string as NULL. The token text still has its quotes, so only
            // the two-character literal matches, not `''''`, which is one quote character.
            write(t.text == QLatin1String("''") ? QStringLiteral("NULL") : t.text, t.spaceBefore);
            ++i;
            break;
        case SqlToken::Word:
        case SqlToken::QuotedName:
            // name() must return an index past i, or this loop would never end.
            i = name(i, end);
            break;
        default:
            // blockStatements() has already split at the `;` outside parentheses, so one met here
            // sits inside parentheses or between two statements sent as one.
            if (t.isSymbol(";"))
                fail(QStringLiteral("ORA-00933: SQL command not properly ended"));
            write(t.text, t.spaceBefore);
            afterSymbol(i);
            ++i;
            break;
        }
    }
}

// `open` must be the index of a `(`: it takes depth to 1, and the `)` that brings it back to 0 is
// the partner. The search stops at `end`, so a parenthesis left open within the statement is an
// error.
size_t StatementWriter::closing(size_t open, size_t end) const
{
    int depth = 0;
    for (size_t i = open; i < end; ++i) {
        if (m_t[i].isSymbol("("))
            ++depth;
        else if (m_t[i].isSymbol(")") && --depth == 0)
            return i;
    }
    fail(QStringLiteral("ORA-00907: missing right parenthesis"));
}

// Only commas at depth 0 separate. For `f ( a , g ( b , c ) )`, open = 1 and close = 10 give {2,
// 3} and {4, 10}. The closing `)` ends the last argument and is kept out of the depth count, so
// `f()` yields one empty range.
std::vector<std::pair<size_t, size_t>> StatementWriter::arguments(size_t open, size_t close) const
{
    std::vector<std::pair<size_t, size_t>> args;
    size_t from = open + 1;
    int depth = 0;
    for (size_t i = open + 1; i <= close; ++i) {
        if (m_t[i].isSymbol("("))
            ++depth;
        else if (m_t[i].isSymbol(")") && i != close)
            --depth;
        if (i == close || (depth == 0 && m_t[i].isSymbol(","))) {
            args.emplace_back(from, i);
            from = i + 1;
        }
    }
    return args;
}

void StatementWriter::countArguments(const QString& function, size_t open, size_t end) const
{
    const OracleFunction* f = oracleFunction(function);
    if (!f)
        return;
    const size_t close = closing(open, end);
    // Empty parentheses are counted here as 0, because arguments() would report one empty range
    // for them.
    const int count = close == open + 1 ? 0 : int(arguments(open, close).size());
    if (count < f->minArguments)
        fail(QStringLiteral("ORA-00938: not enough arguments for function %1").arg(function));
    // A negative maxArguments means there is no upper limit.
    if (f->maxArguments >= 0 && count > f->maxArguments)
        fail(QStringLiteral("ORA-00939: too many arguments for function %1").arg(function));
}

bool StatementWriter::writeDialectWord(const QString& word, size_t start, size_t i, size_t end, bool call)
{
    const SqlToken& first = m_t[start];
    // The count is checked before the back end's table is consulted, so a wrong call of a known
    // Oracle function fails even if that table lacks the function. `i` must be at the `(` when
    // `call` is true.
    if (call)
        countArguments(word, i, end);
    if (word == QLatin1String("SYSDATE") && !call)
        write(m_names.sysdate, first.spaceBefore);
    else if (call && m_names.functions->contains(word))
        write(m_names.functions->value(word), first.spaceBefore);
    else if (word == QLatin1String("DELETE") && start == m_begin && !(i < end && m_t[i].isWord("FROM")))
        write(QStringLiteral("DELETE FROM"), first.spaceBefore);
    else
        return false;
    return true;
}

bool StatementWriter::writeSequenceOrRoutine(const QStringList& parts, size_t start, size_t i, bool call)
{
    const SqlToken& first = m_t[start];
    const QString last = parts.last();
    // i is just past the name, so i - 1 is its last part. A quoted "NEXTVAL" is an ordinary name
    // and goes on to the routine lookup.
    if (m_t[i - 1].kind == SqlToken::Word && (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
        const QString sequence = parts.mid(0, parts.size() - 1).join(u'.');
        // Once set the flag stays set, so a later CURRVAL does not clear it.
        m_nextval = m_nextval || last == QLatin1String("NEXTVAL");
        write(m_names.sequenceFunctionPrefix + QStringLiteral("%1(%2)").arg(last.toLower(), sqlStringLiteral(sequence)),
              first.spaceBefore);
        return true;
    }
    const QString full = parts.join(u'.');
    const std::optional<RoutineTarget> target = routine(full);
    if (!target)
        return false;
    if (target->procedure)
        fail(QStringLiteral("ORA-06550: %1 is a procedure and cannot be used in an expression").arg(full));
    write(target->function, first.spaceBefore);
    // Oracle lets a function without arguments be called by its bare name, so the parentheses are
    // added. For a call they are already in the tokens, and the caller's walk writes them.
    if (!call)
        write(QStringLiteral("()"), false);
    return true;
}

} // namespace vorne::db::oracle
