/*
 * Rewrites Oracle SQL for PostgreSQL by walking tokens that the shared Oracle reader has already
 * split into statements. translateStatement() makes a fresh StatementWriter for each statement;
 * its base class drives the walk and calls back into the overrides here for names, parameters and
 * symbols. The writers of one translation append to the same parameter name list, while the $
 * numbers and generated aliases start again in each. The routine catalog and the session tables
 * are borrowed from the translator, so they must be filled before a text that uses them is
 * translated.
 */
#include "drivers/qtsql/PgTranslator.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "core/SqlQuoting.h"
#include "drivers/DatabaseError.h"
#include "drivers/oracle/OracleFunctionTable.h"
#include "drivers/oracle/OracleStatementWriter.h"
#include "drivers/qtsql/PgDialect.h"

namespace vorne::db::qtsql {

namespace {

using oracle::SqlToken;
using oracle::Tokens;

// Oracle functions written as a function of the dialect (see PgDialect) or of the server under
// another name (OracleFunctionTable); DECODE and NVL2 are written as CASE below.
const QHash<QString, QString>& mappedFunctions()
{
    // Built once, on first use. dialectNames() keeps the address of this map, so it has to stay a
    // static and not become a temporary.
    static const QHash<QString, QString> map = oracle::engineFunctionNames(oracle::OracleDialectTarget::Postgres);
    return map;
}

// Closing parentheses of sub-selects in FROM without an alias: PostgreSQL (before 16) requires
// one, Oracle does not.
std::vector<bool> unnamedSubselects(const Tokens& t, size_t begin, size_t end)
{
    // Sized for the whole token list, not just [begin, end), so that afterSymbol() can look up a
    // token by its absolute index.
    std::vector<bool> result(t.size(), false);
    struct Level {
        bool inFrom = false;    // the clause at this depth is a FROM list
        bool subselect = false; // this parenthesis opened a sub-select of a FROM list
    };
    // The base level stands for the statement outside any parenthesis. It is never popped (see the
    // size check at `)`), so levels.back() is valid even with a stray closing parenthesis.
    std::vector<Level> levels{{}};
    for (size_t i = begin; i < end; ++i) {
        if (t[i].kind == SqlToken::Word) {
            const QString word = t[i].name();
            if (word == QLatin1String("FROM") || word == QLatin1String("JOIN"))
                levels.back().inFrom = true;
            else if (word == QLatin1String("WHERE") || word == QLatin1String("ON") || oracle::isClauseWord(word))
                levels.back().inFrom = false;
        } else if (t[i].isSymbol("(")) {
            const bool select = i + 1 < end && (t[i + 1].isWord("SELECT") || t[i + 1].isWord("WITH"));
            // A comma counts only while a FROM list is open at this depth: in `FROM a, (SELECT
            // ...)` it introduces a sub-select, in `IN (1, (SELECT ...))` it does not, because the
            // parenthesis after IN opened a level of its own with inFrom false.
            const bool fromItem = i > begin && (t[i - 1].isWord("FROM") || t[i - 1].isWord("JOIN")
                                                || (t[i - 1].isSymbol(",") && levels.back().inFrom));
            levels.push_back({false, select && fromItem});
        } else if (t[i].isSymbol(")") && levels.size() > 1) {
            const bool subselect = levels.back().subselect;
            levels.pop_back();
            if (!subselect)
                continue;
            // In `FROM (SELECT ...) t` the word t is an alias. In `FROM (SELECT ...), b` a symbol
            // follows, so the parenthesis is marked as unnamed.
            const bool named = i + 1 < end
                               && (t[i + 1].kind == SqlToken::QuotedName
                                   || (t[i + 1].kind == SqlToken::Word && !oracle::isClauseWord(t[i + 1].name())));
            result[i] = !named;
        }
    }
    return result;
}

const oracle::DialectNames& dialectNames()
{
    static const oracle::DialectNames names{QStringLiteral("sys.sysdate()"), QStringLiteral("sys."), &mappedFunctions(), 6550};
    return names;
}

// Translates one statement (no `;` inside) of `tokens[begin, end)`.
class StatementWriter : public oracle::StatementWriter {
public:
    // The range must not be empty, since tokens[begin] is read unchecked. The set of session
    // tables is held by reference and must outlive the writer.
    StatementWriter(const PgRoutineCatalog* routines, const QSet<QString>& sessionTables, const QString& sql,
                    QStringList& parameters, const Tokens& tokens, size_t begin, size_t end)
        : oracle::StatementWriter(dialectNames(), sql, parameters, tokens, begin, end), m_routines(routines),
          m_sessionTables(sessionTables), m_unnamed(unnamedSubselects(tokens, begin, end))
    {
        const bool create = tokens[begin].isWord("CREATE");
        m_tableDefinition = begin + 1 < end && (create || tokens[begin].isWord("ALTER")) && tokens[begin + 1].isWord("TABLE");
        m_indexDefinition = create && begin + 1 < end && (tokens[begin + 1].isWord("INDEX") || tokens[begin + 1].isWord("UNIQUE"));
    }

    // The parameters of the statement written, by their $ number: indexes into the names.
    const std::vector<int>& parameters() const { return m_local; }

private:
    std::optional<oracle::RoutineTarget> routine(const QString& name) const override
    {
        // Without a catalog no name is a known routine. With one, the lookup is in upper case
        // because the catalog's keys are.
        if (!m_routines)
            return std::nullopt;
        auto it = m_routines->constFind(name.toUpper());
        if (it == m_routines->constEnd())
            return std::nullopt;
        return oracle::RoutineTarget{it->pgName, it->procedure};
    }

    // Numbered per statement: a block's statements are prepared one by one.
    void parameter(const SqlToken& t) override
    {
        // The index is into the names of the whole translation, the position in m_local is this
        // statement's own number. If a block's names are A, B and its second statement uses :b,
        // :a, :b, m_local becomes {1, 0} and the text reads $1, $2, $1.
        const int index = parameterIndex(t);
        auto local = std::find(m_local.begin(), m_local.end(), index);
        if (local == m_local.end())
            local = m_local.insert(m_local.end(), index);
        write(u'$' + QString::number(local - m_local.begin() + 1), t.spaceBefore);
    }

    void afterSymbol(size_t i) override
    {
        // The alias has to come after the closing parenthesis. An inner sub-select closes first,
        // so it gets the lower number; counting keeps the aliases distinct within the statement.
        if (m_unnamed[i])
            write(QStringLiteral("AS vorne_subselect_%1").arg(++m_subselects), true);
    }

    // Writes an argument in parentheses, so that the IS NOT NULL or IS NOT DISTINCT FROM around it
    // applies to the whole argument whatever operators it contains. run() translates the tokens
    // inside, so nested calls and parameters are handled as elsewhere.
    void expression(const std::pair<size_t, size_t>& range)
    {
        write(QStringLiteral("("), true);
        m_glue = true;
        run(range.first, range.second);
        write(QStringLiteral(")"), false);
    }

    // NVL2(x, a, b) -> CASE WHEN x IS NOT NULL THEN a ELSE b END; `open` is its `(`.
    size_t nvl2(size_t open, size_t end, bool space)
    {
        // Three arguments are indexed without a check here; name() calls countArguments() first.
        const size_t close = closing(open, end);
        const auto args = arguments(open, close);
        write(QStringLiteral("CASE WHEN"), space);
        expression(args[0]);
        write(QStringLiteral("IS NOT NULL THEN"), true);
        expression(args[1]);
        write(QStringLiteral("ELSE"), true);
        expression(args[2]);
        write(QStringLiteral("END"), true);
        return close + 1;
    }

    // DECODE(x, s1, r1, ..., [default]) -> CASE; `open` is its `(`. Returns the index after `)`.
    size_t decode(size_t open, size_t end, bool space)
    {
        const size_t close = closing(open, end);
        const auto args = arguments(open, close);
        write(QStringLiteral("CASE"), space);
        // Pairs start at 1, after the compared value. DECODE(x, 1, 'a', 2, 'b', 'c') has six
        // arguments: k takes 1 and 3, then stops at 5, which is the default. With five arguments
        // nothing is left at 5, no ELSE is written and CASE yields NULL, as DECODE does.
        size_t k = 1;
        for (; k + 1 < args.size(); k += 2) {
            write(QStringLiteral("WHEN"), true);
            // The compared value is written again for each WHEN, because the short form `CASE x
            // WHEN s` compares with `=` and would not match NULL. A parameter in it keeps its $
            // number, as parameter() finds it in m_local.
            expression(args[0]);
            write(QStringLiteral("IS NOT DISTINCT FROM"), true); // DECODE finds NULL equal to NULL
            expression(args[k]);
            write(QStringLiteral("THEN"), true);
            expression(args[k + 1]);
        }
        if (k < args.size()) {
            write(QStringLiteral("ELSE"), true);
            expression(args[k]);
        }
        write(QStringLiteral("END"), true);
        return close + 1;
    }

    // Writes the name starting at `start`; returns the index after it.
    size_t name(size_t start, size_t end) override
    {
        const SqlToken& first = m_t[start];
        size_t i = start;
        // chain() moves i past the whole dotted name, so i is from here on the index to return,
        // and the token there tells whether this is a call.
        const QStringList parts = chain(i, end);
        const bool call = i < end && m_t[i].isSymbol("(");

        if (parts.size() == 1 && first.kind == SqlToken::Word) {
            const QString word = parts.first();
            // A column's Oracle type: what follows the column's name in a table's definition.
            if (m_tableDefinition && start > m_begin && isName(m_t[start - 1])) {
                // Only the type word is replaced: in `valor NUMBER(10,2)` it becomes NUMERIC, and
                // `(10,2)` follows as ordinary tokens. An empty answer falls through to the
                // treatment of other words.
                if (const QString type = PgDialect::columnType(word); !type.isEmpty()) {
                    write(type, first.spaceBefore);
                    return i;
                }
            }
            if (call && (word == QLatin1String("DECODE") || word == QLatin1String("NVL2"))) {
                countArguments(word, i, end);
                return word == QLatin1String("DECODE") ? decode(i, end, first.spaceBefore)
                                                       : nvl2(i, end, first.spaceBefore);
            }
            if (word == QLatin1String("MINUS"))
                write(QStringLiteral("EXCEPT"), first.spaceBefore);
            else if (!writeDialectWord(word, start, i, end, call))
                write(first.text, first.spaceBefore);
            return i;
        }

        if (parts.size() > 1) {
            // Oracle names an index's schema; PostgreSQL puts an index in its table's schema.
            if (m_indexDefinition && start > m_begin && m_t[start - 1].isWord("INDEX")) {
                // `CREATE INDEX vorne.ix ON vorne.t (c)` loses the first schema only; the table's
                // name does not follow INDEX and keeps its own.
                write(m_t[i - 1].text, first.spaceBefore);
                return i;
            }
            if (writeSequenceOrRoutine(parts, start, i, call))
                return i;
            // (Followed by its columns in CREATE TABLE and INSERT: never a call.)
            if (parts.size() == 2 && m_sessionTables.contains(parts.join(u'.'))) {
                // Only the name with its schema matches: VORNE.VORNE_SESSION goes to pg_temp, a
                // bare VORNE_SESSION does not reach this test.
                write(QStringLiteral("pg_temp.") + PgTranslator::pgName(parts[1]), first.spaceBefore);
                return i;
            }
            // A call with two parts that matched nothing above is not refused; it is written below
            // as an ordinary qualified name.
            if (call && parts.size() > 2)
                undeclared(parts.join(u'.'));
        }
        QStringList written;
        // The step of two skips the dots between the parts. Unquoted words keep their spelling for
        // the server to fold, quoted ones go through pgName(): vorne."DESCRICAO" becomes
        // vorne."descricao".
        for (size_t k = start; k < i; k += 2)
            written.append(m_t[k].kind == SqlToken::Word ? m_t[k].text : PgTranslator::pgName(m_t[k].name()));
        write(written.join(u'.'), first.spaceBefore);
        return i;
    }

    const PgRoutineCatalog* m_routines;
    const QSet<QString>& m_sessionTables;
    // Entry n is the index of the parameter written as $(n + 1); filled while the statement is
    // being written.
    std::vector<int> m_local;
    std::vector<bool> m_unnamed;
    int m_subselects = 0;
    bool m_tableDefinition = false; // CREATE TABLE / ALTER TABLE: Oracle column types
    bool m_indexDefinition = false; // CREATE [UNIQUE] INDEX
};

} // namespace

QString PgTranslator::oracleRoutineName(const QString& schema, const QString& function)
{
    // Every double underscore becomes a dot, while single ones stay. The copy is needed because
    // replace() changes the string in place.
    return (schema + u'.' + QString(function).replace(QLatin1String("__"), QLatin1String("."))).toUpper();
}

QString PgTranslator::pgName(const QString& oracleQuotedName)
{
    // A name equal to its own upper case has no lower-case letter; digits and underscores do not
    // matter, so "COL_1" becomes "col_1". The result stays quoted, which keeps a reserved word
    // usable as a name.
    if (oracleQuotedName == oracleQuotedName.toUpper())
        return sqlQuotedIdentifier(oracleQuotedName.toLower());
    return sqlQuotedIdentifier(oracleQuotedName);
}

QString PgTranslator::resultName(const QString& pgColumnName)
{
    // Undoes pgName() for result columns: descricao comes back as DESCRICAO, while Data has an
    // upper-case letter and stays as it is.
    return pgColumnName == pgColumnName.toLower() ? pgColumnName.toUpper() : pgColumnName;
}

void PgTranslator::addSessionTable(const QString& oracleName)
{
    // Stored in upper case to match the joined parts compared in name(). Texts translated earlier
    // still name the schema's table, which is why QtSqlConnection::createSessionTable() clears its
    // cache after calling this.
    m_sessionTables.insert(oracleName.toUpper());
}

PgTranslation PgTranslator::translate(const QString& sql) const
{
    return oracle::translateShown<PgTranslation>(sql, [this](const QString& text) { return translateStatement(text); });
}

PgTranslation PgTranslator::translateStatement(const QString& sql) const
{
    const oracle::OracleStatement statement = oracle::readOracleStatement(sql, oracle::OracleDialectTarget::Postgres);
    PgTranslation result;
    result.shownSql = sql;
    result.block = statement.block;
    if (const auto& role = statement.role) {
        // The role takes this early exit with no parameter names: {0, 1} below index fixedValues,
        // so $1 is the role and $2 the password. QtSqlConnection::translation() tests
        // resultIsRefusal to keep such a translation out of its cache.
        result.resultIsRefusal = true;
        result.fixedValues = {role->role, role->password};
        result.statements.append(QStringLiteral("SELECT sys.set_role($1, $2)"));
        result.statementParameters.push_back({0, 1});
        return result;
    }
    for (const oracle::TokenRange& r : statement.statements) {
        StatementWriter writer(m_routines, m_sessionTables, sql, result.parameterNames, statement.tokens, r.from, r.to);
        result.statements.append(r.dml ? writer.plain() : writer.procedureCall());
        // Must come after the statement is written: the writer collects its parameters only as it
        // meets them, so the list is empty before.
        result.statementParameters.push_back(writer.parameters());
    }
    return result;
}

} // namespace vorne::db::qtsql
