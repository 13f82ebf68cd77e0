#include "drivers/sqlite/OracleTranslator.h"

#include "core/SqlQuoting.h"
#include "drivers/OracleRewrites.h"
#include "drivers/OracleStatementShape.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "drivers/DatabaseError.h"
#include "drivers/sqlite/SqlTokenizer.h"

namespace vorne::db::sqlite {

namespace {

using Tokens = std::vector<SqlToken>;

// Oracle functions that have an engine function of another name (see OracleFunctions).
const QHash<QString, QString>& mappedFunctions()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("NVL"), QStringLiteral("IFNULL")},
        {QStringLiteral("TO_DATE"), QStringLiteral("vorne_to_date")},
        {QStringLiteral("TO_CHAR"), QStringLiteral("vorne_to_char")},
        {QStringLiteral("TO_NUMBER"), QStringLiteral("vorne_to_number")},
        {QStringLiteral("TRUNC"), QStringLiteral("vorne_trunc")},
        {QStringLiteral("DECODE"), QStringLiteral("vorne_decode")},
        {QStringLiteral("ADD_MONTHS"), QStringLiteral("vorne_add_months")},
        {QStringLiteral("LAST_DAY"), QStringLiteral("vorne_last_day")},
        {QStringLiteral("MONTHS_BETWEEN"), QStringLiteral("vorne_months_between")},
        {QStringLiteral("NVL2"), QStringLiteral("vorne_nvl2")},
        {QStringLiteral("INSTR"), QStringLiteral("vorne_instr")},
        {QStringLiteral("LPAD"), QStringLiteral("vorne_lpad")},
        {QStringLiteral("RPAD"), QStringLiteral("vorne_rpad")},
        {QStringLiteral("ROUND"), QStringLiteral("vorne_round")},
    };
    return map;
}

// Words that may follow a table name and are not its alias.
bool isClauseWord(const QString& upper)
{
    static const QSet<QString> words = {
        QStringLiteral("WHERE"), QStringLiteral("ON"), QStringLiteral("USING"), QStringLiteral("JOIN"),
        QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("FULL"),
        QStringLiteral("OUTER"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"), QStringLiteral("GROUP"),
        QStringLiteral("ORDER"), QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("INTERSECT"),
        QStringLiteral("MINUS"), QStringLiteral("EXCEPT"), QStringLiteral("SET"), QStringLiteral("VALUES"),
        QStringLiteral("SELECT"), QStringLiteral("CONNECT"), QStringLiteral("START"), QStringLiteral("FOR"),
        QStringLiteral("LIMIT"), QStringLiteral("WINDOW"), QStringLiteral("RETURNING"), QStringLiteral("INDEXED"),
        QStringLiteral("NOT"), QStringLiteral("WITH"), QStringLiteral("AS"),
    };
    return words.contains(upper);
}

// Words after which a table name takes no alias (and may be followed by a column list).
bool isBareTablePosition(const QString& previous, bool ddl)
{
    static const QSet<QString> words = {
        QStringLiteral("INTO"), QStringLiteral("TABLE"), QStringLiteral("VIEW"), QStringLiteral("INDEX"),
        QStringLiteral("REFERENCES"), QStringLiteral("TRIGGER"), QStringLiteral("EXISTS"),
    };
    return words.contains(previous) || (ddl && previous == QLatin1String("ON"));
}

bool isName(const SqlToken& t) { return t.kind == SqlToken::Word || t.kind == SqlToken::QuotedName; }

// Translates one statement (no `;` inside) of `tokens[begin, end)`.
class StatementWriter {
public:
    StatementWriter(const OracleTranslator::Environment& env, const QString& sql, QStringList& parameters,
                    const Tokens& tokens, size_t begin, size_t end)
        : m_env(env), m_sql(sql), m_parameters(parameters), m_t(tokens), m_begin(begin), m_end(end)
    {
        const QString first = m_t[begin].kind == SqlToken::Word ? m_t[begin].name() : QString();
        m_ddl = first == QLatin1String("CREATE") || first == QLatin1String("DROP") || first == QLatin1String("ALTER");
    }

    QString plain()
    {
        run(m_begin);
        return m_out;
    }

    // A statement of a block that is not DML: a procedure call, `name` or `name(args)`.
    QString procedureCall()
    {
        size_t i = m_begin;
        const QStringList parts = chain(i);
        const QString name = parts.join(u'.');
        const Routine* routine = m_env.routines ? m_env.routines->find(name) : nullptr;
        if (!routine)
            undeclared(name);
        if (!routine->procedure)
            fail(QStringLiteral("ORA-06550: %1 is a function, not a procedure").arg(name));
        write(QStringLiteral("SELECT"), false);
        write(QString::fromLatin1(OracleTranslator::functionName(name)), true);
        if (i == m_end)
            write(QStringLiteral("()"), false);
        else if (!m_t[i].isSymbol("("))
            fail(QStringLiteral("ORA-06550: unexpected text after the call of %1").arg(name));
        run(i);
        return m_out;
    }

private:
    [[noreturn]] void fail(const QString& message) const { throw DatabaseError(message, 1, m_sql); }
    [[noreturn]] void undeclared(const QString& name) const
    {
        fail(QStringLiteral("ORA-06550: identifier '%1' must be declared").arg(name));
    }

    void write(const QString& text, bool space)
    {
        if (space && !m_out.isEmpty())
            m_out += u' ';
        m_out += text;
    }

    // Parts of the dotted name starting at i (names upper-cased unless quoted); i moves past it.
    QStringList chain(size_t& i) const
    {
        QStringList parts{m_t[i].name()};
        ++i;
        while (i + 1 < m_end && m_t[i].isSymbol(".") && isName(m_t[i + 1])) {
            parts.append(m_t[i + 1].name());
            i += 2;
        }
        return parts;
    }

    bool symbolAt(size_t i, const char* symbol) const { return i < m_end && m_t[i].isSymbol(symbol); }

    void run(size_t i)
    {
        while (i < m_end) {
            const SqlToken& t = m_t[i];
            switch (t.kind) {
            case SqlToken::Parameter: {
                const QString name = t.name();
                qsizetype index = m_parameters.indexOf(name);
                if (index < 0) {
                    m_parameters.append(name);
                    index = m_parameters.size() - 1;
                }
                write(u'?' + QString::number(index + 1), t.spaceBefore);
                ++i;
                break;
            }
            case SqlToken::String:
                write(t.text == QLatin1String("''") ? QStringLiteral("NULL") : t.text, t.spaceBefore);
                ++i;
                break;
            case SqlToken::Word:
            case SqlToken::QuotedName:
                i = name(i);
                break;
            default:
                if (t.isSymbol(";"))
                    fail(QStringLiteral("ORA-00933: SQL command not properly ended"));
                write(t.text, t.spaceBefore);
                ++i;
                break;
            }
        }
    }

    QString previousWord(size_t i) const
    {
        return i > m_begin && m_t[i - 1].kind == SqlToken::Word ? m_t[i - 1].name() : QString();
    }

    // Writes the name starting at `start`; returns the index after it.
    size_t name(size_t start)
    {
        const SqlToken& first = m_t[start];
        const QString previous = previousWord(start);
        size_t i = start;
        const QStringList parts = chain(i);
        const bool call = symbolAt(i, "(");

        if (parts.size() == 1) {
            if (first.kind == SqlToken::Word) {
                const QString word = parts.first();
                if (word == QLatin1String("SYSDATE") && !call)
                    write(QStringLiteral("vorne_sysdate()"), first.spaceBefore);
                else if (call && mappedFunctions().contains(word))
                    write(mappedFunctions().value(word), first.spaceBefore);
                else if (word == QLatin1String("DELETE") && start == m_begin && !(i < m_end && m_t[i].isWord("FROM")))
                    write(QStringLiteral("DELETE FROM"), first.spaceBefore);
                else
                    write(word, first.spaceBefore);
            } else {
                write(first.text, first.spaceBefore);
            }
            return afterTarget(start, previous, i);
        }

        const QString full = parts.join(u'.');
        const QString last = parts.last();
        if (m_t[i - 1].kind == SqlToken::Word && (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
            const QString sequence = parts.mid(0, parts.size() - 1).join(u'.');
            write(QStringLiteral("vorne_%1(%2)").arg(last.toLower(), sqlStringLiteral(sequence)), first.spaceBefore);
            return i;
        }
        if (const Routine* routine = m_env.routines ? m_env.routines->find(full) : nullptr) {
            if (routine->procedure)
                fail(QStringLiteral("ORA-06550: %1 is a procedure and cannot be used in an expression").arg(full));
            write(QString::fromLatin1(OracleTranslator::functionName(full)), first.spaceBefore);
            if (!call)
                write(QStringLiteral("()"), false);
            return i;
        }
        const bool bare = isBareTablePosition(previous, m_ddl);
        if (OracleTranslator::isSchema(parts.first())) {
            if (parts.size() == 2) {
                if (call && !bare)
                    undeclared(full);
                write(sqlQuotedIdentifier(full), first.spaceBefore);
                if (!bare)
                    addAlias(parts[1], start, i, previous);
                return i;
            }
            if (parts.size() == 3 && !call && m_env.objectExists && m_env.objectExists(parts[0] + u'.' + parts[1])) {
                write(sqlQuotedIdentifier(parts[1]) + u'.' + sqlQuotedIdentifier(parts[2]), first.spaceBefore);
                return i;
            }
            undeclared(full);
        }
        if (call)
            undeclared(full);
        // alias.column: as written, unquoted words in upper case.
        QStringList written;
        for (size_t k = start; k < i; k += 2)
            written.append(m_t[k].kind == SqlToken::Word ? m_t[k].name() : m_t[k].text);
        write(written.join(u'.'), first.spaceBefore);
        return afterTarget(start, previous, i);
    }

    // UPDATE t x / DELETE FROM t x: SQLite needs AS before the alias of the target table.
    size_t afterTarget(size_t start, const QString& previous, size_t i)
    {
        const bool target = previous == QLatin1String("UPDATE")
                            || (previous == QLatin1String("FROM") && start == m_begin + 2 && m_t[m_begin].isWord("DELETE"))
                            || (previous == QLatin1String("DELETE") && start == m_begin + 1 && !m_t[start].isWord("FROM"));
        if (target && i < m_end && isName(m_t[i]) && !(m_t[i].kind == SqlToken::Word && isClauseWord(m_t[i].name())))
            write(QStringLiteral("AS"), true);
        return i;
    }

    // A schema table reference: its object name becomes the alias when it has none.
    void addAlias(const QString& object, size_t start, size_t next, const QString& previous)
    {
        if (next < m_end && isName(m_t[next])) {
            if (m_t[next].kind == SqlToken::QuotedName || !isClauseWord(m_t[next].name())) {
                afterTarget(start, previous, next); // an alias of its own
                return;
            }
            if (m_t[next].isWord("AS"))
                return;
        }
        write(QStringLiteral("AS ") + sqlQuotedIdentifier(object), true);
    }

    const OracleTranslator::Environment& m_env;
    const QString& m_sql;
    QStringList& m_parameters;
    const Tokens& m_t;
    size_t m_begin;
    size_t m_end;
    bool m_ddl = false;
    QString m_out;
};

} // namespace

QByteArray OracleTranslator::functionName(const QString& routineName)
{
    return "vorne_rt_" + routineName.toUpper().replace(u'.', QLatin1String("__")).toLatin1();
}

bool OracleTranslator::isSchema(const QString& upperName)
{
    static const QSet<QString> schemas = {
        QStringLiteral("VORNE"), QStringLiteral("VORNE_VEN"), QStringLiteral("VORNE_FIN"),
        QStringLiteral("VORNE_MAT"), QStringLiteral("VORNE_FIS"), QStringLiteral("SYS"),
    };
    return schemas.contains(upperName);
}

Translation OracleTranslator::translate(const QString& sql) const
{
    return translateShown<Translation>(sql, [this](const QString& text) { return translateStatement(text); });
}

Translation OracleTranslator::translateStatement(const QString& sql) const
{
    Tokens t = SqlTokenizer::tokenize(sql);
    t.resize(statementEnd(t, sql));
    rewriteOracleForms(t, OracleDialectTarget::Sqlite, sql);
    const size_t end = t.size();

    Translation result;
    result.shownSql = sql;
    if (t[0].isWord("BEGIN")) {
        result.block = true;
        for (const TokenRange& r : blockStatements(t, end, sql)) {
            StatementWriter writer(m_env, sql, result.parameterNames, t, r.from, r.to);
            result.statements.push_back((r.dml ? writer.plain() : writer.procedureCall()).toUtf8());
        }
        return result;
    }

    if (const auto role = setRoleOf(t, end, sql)) {
        const Routine* routine = m_env.routines ? m_env.routines->find(kSetRoleRoutine) : nullptr;
        if (!routine)
            throw DatabaseError(QStringLiteral("ORA-01919: role '%1' does not exist").arg(role->role), 1919, sql);
        result.block = true; // a statement without rows
        const QString password = role->password.isNull() ? QStringLiteral("NULL") : sqlStringLiteral(role->password.toString());
        result.statements.push_back(QStringLiteral("SELECT %1(%2, %3)")
                                        .arg(QString::fromLatin1(functionName(kSetRoleRoutine)), sqlStringLiteral(role->role), password)
                                        .toUtf8());
        return result;
    }

    StatementWriter writer(m_env, sql, result.parameterNames, t, 0, end);
    result.statements.push_back(writer.plain().toUtf8());
    return result;
}

} // namespace vorne::db::sqlite
