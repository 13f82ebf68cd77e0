/*
 * Recognizes the form of Oracle statements from their tokens, so that blocks and SET ROLE can be
 * taken apart. statementEnd comes first: the end it returns bounds the other token functions and
 * guarantees at least one token for them to read. Errors carry Oracle codes and the SQL passed in.
 * shownSql stands apart and works on plain text.
 */
#include "drivers/OracleStatementShape.h"

#include <QRegularExpression>

#include "drivers/DatabaseError.h"

namespace vorne::db {

namespace {
bool isName(const SqlToken& t) { return t.kind == SqlToken::Word || t.kind == SqlToken::QuotedName; }

bool isDmlWord(const QString& upper)
{
    return upper == QLatin1String("SELECT") || upper == QLatin1String("INSERT") || upper == QLatin1String("UPDATE")
           || upper == QLatin1String("DELETE") || upper == QLatin1String("WITH");
}
} // namespace

size_t statementEnd(const Tokens& t, const QString& sql)
{
    size_t end = t.size();
    // Returns the index one past the last real token: `COMMIT ; ;` gives 1.
    while (end > 0 && t[end - 1].isSymbol(";"))
        --end;
    if (end == 0)
        throw DatabaseError(QStringLiteral("ORA-00900: invalid SQL statement"), 900, sql);
    return end;
}

std::vector<TokenRange> blockStatements(const Tokens& t, size_t end, const QString& sql)
{
    if (!t[end - 1].isWord("END"))
        throw DatabaseError(QStringLiteral("ORA-06550: block not ended by END;"), 6550, sql);
    std::vector<TokenRange> statements;
    // Token 0 is taken to be the opening BEGIN and is not checked here.
    size_t from = 1;
    int depth = 0;
    for (size_t i = 1; i < end; ++i) {
        if (t[i].isSymbol("("))
            ++depth;
        else if (t[i].isSymbol(")"))
            --depth;
        const bool last = i == end - 1;
        // Semicolons inside parentheses do not split; the final END closes the scan.
        if (!((depth == 0 && t[i].isSymbol(";")) || last))
            continue;
        if (last && i > from && !t[i - 1].isSymbol(";"))
            throw DatabaseError(QStringLiteral("ORA-06550: missing ';' before END"), 6550, sql);
        // In `BEGIN DELETE FROM T ; END` the semicolon at 4 yields the range 1 to 4, end excluded,
        // flagged as DML. A lone NULL and an empty statement yield no range, so a block may return
        // an empty list.
        if (i > from && !(i == from + 1 && t[from].isWord("NULL")))
            statements.push_back({from, i, t[from].kind == SqlToken::Word && isDmlWord(t[from].name())});
        from = i + 1;
    }
    return statements;
}

std::optional<SetRole> setRoleOf(const Tokens& t, size_t end, const QString& sql)
{
    if (!(t[0].isWord("SET") && end > 2 && t[1].isWord("ROLE")))
        return std::nullopt;
    // Three tokens mean a role without a password, leaving it a null QVariant; six mean the full
    // IDENTIFIED BY form. Any other length throws.
    if (!isName(t[2]) || !(end == 3 || (end == 6 && t[3].isWord("IDENTIFIED") && t[4].isWord("BY"))))
        throw DatabaseError(QStringLiteral("ORA-00933: SET ROLE role [IDENTIFIED BY password]"), 933, sql);
    SetRole role{t[2].name(), QVariant()};
    if (end == 6) {
        const SqlToken& p = t[5];
        // A string literal loses its outer quotes and its doubled ones, so 'a''b' becomes a'b; a
        // bare word stays as typed.
        role.password = p.kind == SqlToken::String ? p.text.mid(1, p.text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"))
                        : p.kind == SqlToken::QuotedName ? p.name()
                                                         : p.text;
    }
    return role;
}

QString shownSql(const QString& sql)
{
    // Whatever follows the role name is replaced, even across line breaks, which is why the dot
    // must match them. `SET ROLE R` alone does not match and is shown unchanged.
    static const QRegularExpression afterRole(QStringLiteral("^(\\s*SET\\s+ROLE\\s+\\S+)\\s+\\S.*$"),
                                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = afterRole.match(sql);
    return match.hasMatch() ? match.captured(1) + QStringLiteral(" ********") : sql;
}

} // namespace vorne::db
