#include "drivers/qtsql/PgTranslator.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "drivers/DatabaseError.h"
#include "core/SqlQuoting.h"
#include "drivers/OracleRewrites.h"
#include "drivers/OracleStatementShape.h"
#include "drivers/sqlite/SqlTokenizer.h"

namespace vorne::db::qtsql {

namespace {

using sqlite::SqlToken;
using Tokens = std::vector<SqlToken>;

// Oracle functions written as a function of the dialect (see PgDialect).
const QHash<QString, QString>& mappedFunctions()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("NVL"), QStringLiteral("coalesce")},      {QStringLiteral("TO_DATE"), QStringLiteral("sys.to_date")},
        {QStringLiteral("TO_CHAR"), QStringLiteral("sys.to_char")}, {QStringLiteral("TO_NUMBER"), QStringLiteral("sys.to_number")},
        {QStringLiteral("TRUNC"), QStringLiteral("sys.trunc")},   {QStringLiteral("SUBSTR"), QStringLiteral("sys.substr")},
        {QStringLiteral("ADD_MONTHS"), QStringLiteral("sys.add_months")}, {QStringLiteral("LAST_DAY"), QStringLiteral("sys.last_day")},
        {QStringLiteral("MONTHS_BETWEEN"), QStringLiteral("sys.months_between")},
        {QStringLiteral("INSTR"), QStringLiteral("sys.instr")},   {QStringLiteral("LPAD"), QStringLiteral("sys.lpad")},
        {QStringLiteral("RPAD"), QStringLiteral("sys.rpad")},     {QStringLiteral("ROUND"), QStringLiteral("sys.round")},
        {QStringLiteral("TRIM"), QStringLiteral("sys.trim")},     {QStringLiteral("LTRIM"), QStringLiteral("sys.ltrim")},
        {QStringLiteral("RTRIM"), QStringLiteral("sys.rtrim")},   {QStringLiteral("REPLACE"), QStringLiteral("sys.replace")},
    };
    return map;
}

bool isName(const SqlToken& t) { return t.kind == SqlToken::Word || t.kind == SqlToken::QuotedName; }

// Words that may follow a table or sub-select and are not its alias.
bool isClauseWord(const QString& upper)
{
    static const QSet<QString> words = {
        QStringLiteral("WHERE"), QStringLiteral("ON"), QStringLiteral("USING"), QStringLiteral("JOIN"),
        QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("FULL"),
        QStringLiteral("OUTER"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"), QStringLiteral("GROUP"),
        QStringLiteral("ORDER"), QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("INTERSECT"),
        QStringLiteral("MINUS"), QStringLiteral("EXCEPT"), QStringLiteral("CONNECT"), QStringLiteral("START"),
        QStringLiteral("FOR"), QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("FETCH"),
        QStringLiteral("WINDOW"), QStringLiteral("RETURNING"),
    };
    return words.contains(upper);
}

// Closing parentheses of sub-selects in FROM without an alias: PostgreSQL (before 16) requires
// one, Oracle does not.
std::vector<bool> unnamedSubselects(const Tokens& t, size_t begin, size_t end)
{
    std::vector<bool> result(t.size(), false);
    struct Level {
        bool inFrom = false;    // the clause at this depth is a FROM list
        bool subselect = false; // this parenthesis opened a sub-select of a FROM list
    };
    std::vector<Level> levels{{}};
    for (size_t i = begin; i < end; ++i) {
        if (t[i].kind == SqlToken::Word) {
            const QString word = t[i].name();
            if (word == QLatin1String("FROM") || word == QLatin1String("JOIN"))
                levels.back().inFrom = true;
            else if (word == QLatin1String("SELECT") || word == QLatin1String("WHERE") || word == QLatin1String("SET")
                     || word == QLatin1String("ON") || isClauseWord(word))
                levels.back().inFrom = false;
        } else if (t[i].isSymbol("(")) {
            const bool select = i + 1 < end && (t[i + 1].isWord("SELECT") || t[i + 1].isWord("WITH"));
            const bool fromItem = i > begin && (t[i - 1].isWord("FROM") || t[i - 1].isWord("JOIN")
                                                || (t[i - 1].isSymbol(",") && levels.back().inFrom));
            levels.push_back({false, select && fromItem});
        } else if (t[i].isSymbol(")") && levels.size() > 1) {
            const bool subselect = levels.back().subselect;
            levels.pop_back();
            if (!subselect)
                continue;
            const bool named = i + 1 < end
                               && (t[i + 1].kind == SqlToken::QuotedName
                                   || (t[i + 1].kind == SqlToken::Word && !isClauseWord(t[i + 1].name())));
            result[i] = !named;
        }
    }
    return result;
}

// Translates one statement (no `;` inside) of `tokens[begin, end)`.
class StatementWriter {
public:
    StatementWriter(const PgRoutineCatalog* routines, const QString& sql, QStringList& parameters, const Tokens& tokens,
                    size_t begin, size_t end)
        : m_routines(routines), m_sql(sql), m_parameters(parameters), m_t(tokens), m_begin(begin), m_end(end),
          m_unnamed(unnamedSubselects(tokens, begin, end))
    {
    }

    QString plain()
    {
        run(m_begin, m_end);
        return m_out;
    }

    // The parameters of the statement written, by their $ number: indexes into the names.
    const std::vector<int>& parameters() const { return m_local; }

    // A statement of a block that is not DML: a procedure call, `name` or `name(args)`.
    QString procedureCall()
    {
        size_t i = m_begin;
        const QString name = chain(i, m_end).join(u'.');
        const PgRoutine* routine = find(name);
        if (!routine)
            undeclared(name);
        if (!routine->procedure)
            fail(QStringLiteral("ORA-06550: %1 is a function, not a procedure").arg(name));
        write(QStringLiteral("SELECT ") + routine->pgName, false);
        if (i == m_end)
            write(QStringLiteral("()"), false);
        else if (!m_t[i].isSymbol("("))
            fail(QStringLiteral("ORA-06550: unexpected text after the call of %1").arg(name));
        run(i, m_end);
        return m_out;
    }

private:
    [[noreturn]] void fail(const QString& message) const { throw DatabaseError(message, 6550, m_sql); }
    [[noreturn]] void undeclared(const QString& name) const
    {
        fail(QStringLiteral("ORA-06550: identifier '%1' must be declared").arg(name));
    }

    const PgRoutine* find(const QString& name) const
    {
        if (!m_routines)
            return nullptr;
        auto it = m_routines->constFind(name.toUpper());
        return it == m_routines->constEnd() ? nullptr : &*it;
    }

    void write(const QString& text, bool space)
    {
        if (space && !m_glue && !m_out.isEmpty())
            m_out += u' ';
        m_glue = false;
        m_out += text;
    }

    // Parts of the dotted name starting at i, upper-cased unless quoted; i moves past it.
    QStringList chain(size_t& i, size_t end) const
    {
        QStringList parts{m_t[i].name()};
        ++i;
        while (i + 1 < end && m_t[i].isSymbol(".") && isName(m_t[i + 1])) {
            parts.append(m_t[i + 1].name());
            i += 2;
        }
        return parts;
    }

    // Index of the `)` closing the `(` at `open`.
    size_t closing(size_t open, size_t end) const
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

    void run(size_t i, size_t end)
    {
        while (i < end) {
            const SqlToken& t = m_t[i];
            switch (t.kind) {
            case SqlToken::Parameter: {
                const QString name = t.name();
                qsizetype index = m_parameters.indexOf(name);
                if (index < 0) {
                    m_parameters.append(name);
                    index = m_parameters.size() - 1;
                }
                auto local = std::find(m_local.begin(), m_local.end(), int(index));
                if (local == m_local.end())
                    local = m_local.insert(m_local.end(), int(index));
                write(u'$' + QString::number(local - m_local.begin() + 1), t.spaceBefore);
                ++i;
                break;
            }
            case SqlToken::String:
                write(t.text == QLatin1String("''") ? QStringLiteral("NULL") : t.text, t.spaceBefore);
                ++i;
                break;
            case SqlToken::Word:
            case SqlToken::QuotedName:
                i = name(i, end);
                break;
            default:
                if (t.isSymbol(";"))
                    fail(QStringLiteral("ORA-00933: SQL command not properly ended"));
                write(t.text, t.spaceBefore);
                if (m_unnamed[i])
                    write(QStringLiteral("AS vorne_subselect_%1").arg(++m_subselects), true);
                ++i;
                break;
            }
        }
    }

    // The token ranges of the arguments of the call whose `(` is at `open`.
    std::vector<std::pair<size_t, size_t>> arguments(size_t open, size_t close) const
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
        const size_t close = closing(open, end);
        const auto args = arguments(open, close);
        if (args.size() != 3)
            fail(QStringLiteral("ORA-00909: invalid number of arguments"));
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
        if (args.size() < 3)
            fail(QStringLiteral("ORA-00938: not enough arguments for function DECODE"));
        write(QStringLiteral("CASE"), space);
        size_t k = 1;
        for (; k + 1 < args.size(); k += 2) {
            write(QStringLiteral("WHEN"), true);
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
    size_t name(size_t start, size_t end)
    {
        const SqlToken& first = m_t[start];
        size_t i = start;
        const QStringList parts = chain(i, end);
        const bool call = i < end && m_t[i].isSymbol("(");

        if (parts.size() == 1 && first.kind == SqlToken::Word) {
            const QString word = parts.first();
            if (word == QLatin1String("SYSDATE") && !call)
                write(QStringLiteral("sys.sysdate()"), first.spaceBefore);
            else if (word == QLatin1String("DECODE") && call)
                return decode(i, end, first.spaceBefore);
            else if (word == QLatin1String("NVL2") && call)
                return nvl2(i, end, first.spaceBefore);
            else if (call && mappedFunctions().contains(word))
                write(mappedFunctions().value(word), first.spaceBefore);
            else if (word == QLatin1String("MINUS"))
                write(QStringLiteral("EXCEPT"), first.spaceBefore);
            else if (word == QLatin1String("DELETE") && start == m_begin && !(i < end && m_t[i].isWord("FROM")))
                write(QStringLiteral("DELETE FROM"), first.spaceBefore);
            else
                write(first.text, first.spaceBefore);
            return i;
        }

        const QString full = parts.join(u'.');
        const QString last = parts.last();
        if (parts.size() > 1 && m_t[i - 1].kind == SqlToken::Word
            && (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
            const QString sequence = parts.mid(0, parts.size() - 1).join(u'.');
            write(QStringLiteral("sys.%1(%2)").arg(last.toLower(), sqlStringLiteral(sequence)), first.spaceBefore);
            return i;
        }
        if (parts.size() > 1) {
            if (const PgRoutine* routine = find(full)) {
                if (routine->procedure)
                    fail(QStringLiteral("ORA-06550: %1 is a procedure and cannot be used in an expression").arg(full));
                write(routine->pgName, first.spaceBefore);
                if (!call)
                    write(QStringLiteral("()"), false);
                return i;
            }
            if (call && parts.size() > 2)
                undeclared(full);
        }
        QStringList written;
        for (size_t k = start; k < i; k += 2)
            written.append(m_t[k].kind == SqlToken::Word ? m_t[k].text : PgTranslator::pgName(m_t[k].name()));
        write(written.join(u'.'), first.spaceBefore);
        return i;
    }

    const PgRoutineCatalog* m_routines;
    const QString& m_sql;
    QStringList& m_parameters;
    const Tokens& m_t;
    size_t m_begin;
    size_t m_end;
    QString m_out;
    std::vector<int> m_local;
    std::vector<bool> m_unnamed;
    int m_subselects = 0;
    bool m_glue = false; // the next text follows without a space
};

} // namespace

QString PgTranslator::oracleRoutineName(const QString& schema, const QString& function)
{
    return (schema + u'.' + QString(function).replace(QLatin1String("__"), QLatin1String("."))).toUpper();
}

QString PgTranslator::pgName(const QString& oracleQuotedName)
{
    if (oracleQuotedName == oracleQuotedName.toUpper())
        return sqlQuotedIdentifier(oracleQuotedName.toLower());
    return sqlQuotedIdentifier(oracleQuotedName);
}

QString PgTranslator::resultName(const QString& pgColumnName)
{
    return pgColumnName == pgColumnName.toLower() ? pgColumnName.toUpper() : pgColumnName;
}

PgTranslation PgTranslator::translate(const QString& sql) const
{
    return translateShown<PgTranslation>(sql, [this](const QString& text) { return translateStatement(text); });
}

PgTranslation PgTranslator::translateStatement(const QString& sql) const
{
    Tokens t = sqlite::SqlTokenizer::tokenize(sql);
    t.resize(statementEnd(t, sql));
    rewriteOracleForms(t, OracleDialectTarget::Postgres, sql);
    const size_t end = t.size();

    PgTranslation result;
    result.shownSql = sql;
    if (t[0].isWord("BEGIN")) {
        result.block = true;
        for (const TokenRange& r : blockStatements(t, end, sql)) {
            StatementWriter writer(m_routines, sql, result.parameterNames, t, r.from, r.to);
            result.statements.append(r.dml ? writer.plain() : writer.procedureCall());
            result.statementParameters.push_back(writer.parameters());
        }
        return result;
    }

    if (const auto role = setRoleOf(t, end, sql)) {
        const QVariant password = role->password;
        result.block = true; // no rows
        result.resultIsRefusal = true;
        result.fixedValues = {role->role, password};
        result.statements.append(QStringLiteral("SELECT sys.set_role($1, $2)"));
        result.statementParameters.push_back({0, 1});
        return result;
    }

    StatementWriter writer(m_routines, sql, result.parameterNames, t, 0, end);
    result.statements.append(writer.plain());
    result.statementParameters.push_back(writer.parameters());
    return result;
}

} // namespace vorne::db::qtsql
