/*
 * Turns one Oracle text into the SQLite statements that do the same work. The text is read into
 * tokens and statement ranges, and a writer for each range walks its tokens, with the shared
 * Oracle base class driving it and the overrides here supplying what is particular to SQLite:
 * parameter marks, routine names, table names and aliases. The writers of one translation share
 * its list of parameter names. SET ROLE takes a path of its own and becomes a call of a registered
 * routine.
 */
#include "drivers/sqlite/OracleTranslator.h"

#include <QHash>
#include <QSet>

#include "core/SqlQuoting.h"
#include "drivers/DatabaseError.h"
#include "drivers/oracle/OracleFunctionTable.h"
#include "drivers/oracle/OracleStatementWriter.h"

namespace vorne::db::sqlite {

namespace {

using oracle::SqlToken;
using oracle::Tokens;

// Oracle functions that have an engine function of another name (OracleFunctionTable).
const QHash<QString, QString>& mappedFunctions()
{
    // Built on first use and kept for the life of the program, which dialectNames() relies on
    // because it stores the map's address.
    static const QHash<QString, QString> map = oracle::engineFunctionNames(oracle::OracleDialectTarget::Sqlite);
    return map;
}

// Words that may follow a table name and are not its alias.
bool isClauseWordOrAs(const QString& upper) { return upper == QLatin1String("AS") || oracle::isClauseWord(upper); }

// Words after which a table name takes no alias (and may be followed by a column list).
bool isBareTablePosition(const QString& previous, bool ddl)
{
    static const QSet<QString> words = {
        QStringLiteral("INTO"), QStringLiteral("TABLE"), QStringLiteral("VIEW"), QStringLiteral("INDEX"),
        QStringLiteral("REFERENCES"), QStringLiteral("TRIGGER"), QStringLiteral("EXISTS"),
    };
    // In CREATE INDEX i ON s.t (c), ON precedes a table and the parenthesis opens a column list;
    // in a join, ON precedes a condition, so it counts only in DDL.
    return words.contains(previous) || (ddl && previous == QLatin1String("ON"));
}

const oracle::DialectNames& dialectNames()
{
    static const oracle::DialectNames names{QStringLiteral("vorne_sysdate()"), QStringLiteral("vorne_"), &mappedFunctions(), 1};
    return names;
}

// Translates one statement (no `;` inside) of `tokens[begin, end)`.
class StatementWriter : public oracle::StatementWriter {
public:
    // Needs a range of at least one token, since the first one is read at once to recognise DDL.
    // The environment is held by reference and must outlive the writer.
    StatementWriter(const OracleTranslator::Environment& env, const QString& sql, QStringList& parameters,
                    const Tokens& tokens, size_t begin, size_t end)
        : oracle::StatementWriter(dialectNames(), sql, parameters, tokens, begin, end), m_env(env)
    {
        const QString first = m_t[begin].kind == SqlToken::Word ? m_t[begin].name() : QString();
        m_ddl = first == QLatin1String("CREATE") || first == QLatin1String("DROP") || first == QLatin1String("ALTER");
    }

private:
    std::optional<oracle::RoutineTarget> routine(const QString& name) const override
    {
        // Without a registry no name counts as a routine, and the lookup goes on to the other
        // meanings of the name.
        const Routine* found = m_env.routines ? m_env.routines->find(name) : nullptr;
        if (!found)
            return std::nullopt;
        return oracle::RoutineTarget{QString::fromLatin1(OracleTranslator::functionName(name)), found->procedure};
    }

    // SQLite numbers parameters from 1, the name list from 0. As the list is shared by the
    // statements of a block, a name keeps its number in all of them, and a later statement may use
    // ?2 without ?1.
    void parameter(const SqlToken& t) override { write(u'?' + QString::number(parameterIndex(t) + 1), t.spaceBefore); }

    QString previousWord(size_t i) const
    {
        return i > m_begin && m_t[i - 1].kind == SqlToken::Word ? m_t[i - 1].name() : QString();
    }

    // Writes the name starting at `start`; returns the index after it.
    size_t name(size_t start, size_t end) override
    {
        const SqlToken& first = m_t[start];
        const QString previous = previousWord(start);
        size_t i = start;
        // Moves i past the whole dotted name, so from here i is the token after it and [start, i)
        // are the name's own tokens.
        const QStringList parts = chain(i, end);
        const bool call = i < end && m_t[i].isSymbol("(");

        if (parts.size() == 1) {
            if (first.kind == SqlToken::QuotedName)
                write(first.text, first.spaceBefore);
            else if (!writeDialectWord(parts.first(), start, i, end, call))
                write(parts.first(), first.spaceBefore);
            return afterTarget(start, previous, i);
        }

        const QString full = parts.join(u'.');
        // Sequences and routines come before the schema checks below, which would otherwise refuse
        // a registered a.b.c as undeclared.
        if (writeSequenceOrRoutine(parts, start, i, call))
            return i;
        const bool bare = isBareTablePosition(previous, m_ddl);
        if (oracle::isLibrarySchema(parts.first())) {
            if (parts.size() == 2) {
                // A parenthesis after a schema name is a call, except in a bare position: INSERT
                // INTO s.t (a, b) lists columns.
                if (call && !bare)
                    undeclared(full);
                // The schema and the object form one quoted identifier with a dot inside, because
                // that is the table's whole name in SQLite.
                write(sqlQuotedIdentifier(full), first.spaceBefore);
                if (!bare)
                    addAlias(parts[1], start, i, previous);
                return i;
            }
            // The column is qualified by the object name alone, which works because addAlias()
            // gives an unaliased table reference that very name.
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
        // Names and dots alternate in the chain, so steps of two visit the names only. Quoted
        // names keep their quotes and their case.
        for (size_t k = start; k < i; k += 2)
            written.append(m_t[k].kind == SqlToken::Word ? m_t[k].name() : m_t[k].text);
        write(written.join(u'.'), first.spaceBefore);
        return afterTarget(start, previous, i);
    }

    // UPDATE t x / DELETE FROM t x: SQLite needs AS before the alias of the target table.
    size_t afterTarget(size_t start, const QString& previous, size_t i)
    {
        // The position tests limit this to the statement's own target: the FROM of a subquery is
        // not the second token after a leading DELETE. The last case is DELETE t without FROM,
        // where FROM itself must not pass for the table.
        const bool target = previous == QLatin1String("UPDATE")
                            || (previous == QLatin1String("FROM") && start == m_begin + 2 && m_t[m_begin].isWord("DELETE"))
                            || (previous == QLatin1String("DELETE") && start == m_begin + 1 && !m_t[start].isWord("FROM"));
        if (target && i < m_end && isName(m_t[i]) && !(m_t[i].kind == SqlToken::Word && isClauseWordOrAs(m_t[i].name())))
            write(QStringLiteral("AS"), true);
        return i;
    }

    // A schema table reference: its object name becomes the alias when it has none.
    void addAlias(const QString& object, size_t start, size_t next, const QString& previous)
    {
        if (next < m_end && isName(m_t[next])) {
            // A quoted name is an alias even if it spells a clause word, as in s.t "WHERE".
            if (m_t[next].kind == SqlToken::QuotedName || !isClauseWordOrAs(m_t[next].name())) {
                afterTarget(start, previous, next); // an alias of its own
                return;
            }
            if (m_t[next].isWord("AS"))
                return;
        }
        // Reached when a clause word, a symbol or the end follows: UPDATE s.t SET becomes UPDATE
        // "S.T" AS "T" SET.
        write(QStringLiteral("AS ") + sqlQuotedIdentifier(object), true);
    }

    const OracleTranslator::Environment& m_env;
    bool m_ddl = false;
};

} // namespace

QByteArray OracleTranslator::functionName(const QString& routineName)
{
    // Dots cannot stand in an unquoted function name, so a.b.c becomes vorne_rt_A__B__C.
    // Registration and calls must both build the name here, or SQLite will not find the function.
    return "vorne_rt_" + routineName.toUpper().replace(u'.', QLatin1String("__")).toLatin1();
}

Translation OracleTranslator::translate(const QString& sql) const
{
    return oracle::translateShown<Translation>(sql, [this](const QString& text) { return translateStatement(text); });
}

Translation OracleTranslator::translateStatement(const QString& sql) const
{
    const oracle::OracleStatement statement = oracle::readOracleStatement(sql, oracle::OracleDialectTarget::Sqlite);
    Translation result;
    result.shownSql = sql;
    result.block = statement.block;
    if (const auto& role = statement.role) {
        const Routine* routine = m_env.routines ? m_env.routines->find(kSetRoleRoutine) : nullptr;
        if (!routine)
            throw DatabaseError(QStringLiteral("ORA-01919: role '%1' does not exist").arg(role->role), 1919, sql);
        const QString password = role->password.isNull() ? QStringLiteral("NULL") : sqlStringLiteral(role->password.toString());
        // The three values go in through a single arg() call, so a %1 inside a role name or
        // password is not taken for a placeholder.
        result.statements.push_back(QStringLiteral("SELECT %1(%2, %3)")
                                        .arg(QString::fromLatin1(functionName(kSetRoleRoutine)), sqlStringLiteral(role->role), password)
                                        .toUtf8());
        return result;
    }
    for (const oracle::TokenRange& r : statement.statements) {
        StatementWriter writer(m_env, sql, result.parameterNames, statement.tokens, r.from, r.to);
        result.statements.push_back((r.dml ? writer.plain() : writer.procedureCall()).toUtf8());
        // One NEXTVAL in any statement marks the whole translation as writing.
        result.writesFromRead = result.writesFromRead || writer.callsNextval();
    }
    return result;
}

} // namespace vorne::db::sqlite
