/*
 * Splits a tokenized Oracle text into the parts a translator works on, and masks the passwords of
 * role statements in what errors show. statementEnd() comes first: it guarantees at least one
 * token, which blockStatements() and setRoleOf() rely on when they read t[end - 1] and t[0]
 * unchecked. The masking half scans the raw text instead of tokens, so it also serves a text the
 * tokenizer refuses. shownSql() and shownMessage() both take their cut from RoleScanner and so
 * agree on where the hidden part starts.
 */
#include "drivers/oracle/OracleStatementShape.h"

#include <QRegularExpression>
#include <algorithm>

#include "drivers/DatabaseError.h"

namespace vorne::db::oracle {

namespace {

bool isDmlWord(const QString& upper)
{
    return upper == QLatin1String("SELECT") || upper == QLatin1String("INSERT") || upper == QLatin1String("UPDATE")
           || upper == QLatin1String("DELETE") || upper == QLatin1String("WITH");
}
} // namespace

size_t statementEnd(const Tokens& t, const QString& sql)
{
    size_t end = t.size();
    // For `SELECT 1 ; ;`, four tokens, end goes from 4 to 2. A `;` further inside stays for the
    // caller to judge.
    while (end > 0 && t[end - 1].isSymbol(";"))
        --end;
    if (end == 0)
        throw DatabaseError(QStringLiteral("ORA-00900: invalid SQL statement"), 900, sql);
    return end;
}

// In `BEGIN p ( 1 ) ; NULL ; END` (end = 9) the `;` at 5 closes {1, 5}, the NULL at 6 is dropped,
// and END at 8 finds from = 8, so nothing is left over. An empty statement (`;;`) has i == from
// and is dropped too.
std::vector<TokenRange> blockStatements(const Tokens& t, size_t end, const QString& sql)
{
    if (!t[end - 1].isWord("END"))
        throw DatabaseError(QStringLiteral("ORA-06550: block not ended by END;"), 6550, sql);
    std::vector<TokenRange> statements;
    size_t from = 1;
    int depth = 0;
    for (size_t i = 1; i < end; ++i) {
        if (t[i].isSymbol("("))
            ++depth;
        else if (t[i].isSymbol(")"))
            --depth;
        const bool last = i == end - 1;
        if (!((depth == 0 && t[i].isSymbol(";")) || last))
            continue;
        // END is visited as a terminator as well, so that tokens after the last `;` are noticed:
        // in `BEGIN p END`, i = 2 is past from = 1 and t[1] is no `;`.
        if (last && i > from && !t[i - 1].isSymbol(";"))
            throw DatabaseError(QStringLiteral("ORA-06550: missing ';' before END"), 6550, sql);
        // The token kind is tested besides the name, because a quoted "SELECT" is a procedure's
        // name, not DML.
        if (i > from && !(i == from + 1 && t[from].isWord("NULL")))
            statements.push_back({from, i, t[from].kind == SqlToken::Word && isDmlWord(t[from].name())});
        from = i + 1;
    }
    return statements;
}

std::optional<SetRole> setRoleOf(const Tokens& t, size_t end, const QString& sql)
{
    // A bare `SET ROLE` (end = 2) is not taken for a role statement; from a third token on, a
    // wrong shape is an error.
    if (!(t[0].isWord("SET") && end > 2 && t[1].isWord("ROLE")))
        return std::nullopt;
    if (!isName(t[2]) || !(end == 3 || (end == 6 && t[3].isWord("IDENTIFIED") && t[4].isWord("BY"))))
        throw DatabaseError(QStringLiteral("ORA-00933: SET ROLE role [IDENTIFIED BY password]"), 933, sql);
    SetRole role{t[2].name(), QVariant()};
    if (end == 6) {
        const SqlToken& p = t[5];
        // A string loses its outer quotes and its doubled ones become single: `'it''s'` gives
        // it's. A bare word comes from text, not name(), to keep the case it was typed in.
        role.password = p.kind == SqlToken::String ? p.text.mid(1, p.text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"))
                        : p.kind == SqlToken::QuotedName ? p.name()
                                                         : p.text;
    }
    return role;
}

namespace {

// Reads the text the way the tokenizer does, but never fails: a role statement with a fault of its
// own must be masked all the same.
class RoleScanner {
public:
    explicit RoleScanner(const QString& sql) : m_sql(sql) {}

    // Position after the role name of the first SET ROLE name anywhere in the text (a statement of
    // its own, or wrapped in parentheses, a block, a comment...), else -1.
    qsizetype afterRoleName()
    {
        // Each word start is tried afresh, with m_i set back to it. Strings and comments are not
        // skipped, so a SET ROLE inside one counts too.
        for (qsizetype start = 0; start < m_sql.size(); ++start) {
            if (!isWordChar(m_sql[start]) || (start > 0 && isWordChar(m_sql[start - 1])))
                continue;
            m_i = start;
            if (word(u"SET") && skipGap() && word(u"ROLE") && skipGap())
                return afterName();
        }
        return -1;
    }

private:
    static bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

    qsizetype afterName()
    {
        // skipGap() has just returned true, so m_i lies inside the text. A double quote without a
        // partner yields its own position, so everything from that quote on is masked.
        if (m_sql[m_i] == u'"') {
            const qsizetype close = m_sql.indexOf(u'"', m_i + 1);
            return close < 0 ? m_i : close + 1;
        }
        const qsizetype start = m_i;
        while (m_i < m_sql.size() && isWordChar(m_sql[m_i]))
            ++m_i;
        return m_i > start ? m_i : start;
    }

    // Blanks of any kind, comments and any character that is neither part of a word nor a quote
    // (the tokenizer refuses those, but the refusal must not show what follows). True when the
    // text goes on.
    bool skipGap()
    {
        const qsizetype n = m_sql.size();
        while (m_i < n) {
            const QChar c = m_sql[m_i];
            // Comments are tested before the general case, which would step over the comment signs
            // one by one and take the comment's first word for ROLE or the role name.
            if (c == u'-' && m_i + 1 < n && m_sql[m_i + 1] == u'-') {
                while (m_i < n && m_sql[m_i] != u'\n')
                    ++m_i;
            } else if (c == u'/' && m_i + 1 < n && m_sql[m_i + 1] == u'*') {
                const qsizetype end = m_sql.indexOf(QLatin1String("*/"), m_i + 2);
                m_i = end < 0 ? n : end + 2;
            } else if (!isWordChar(c) && c != u'"' && c != u'\'') {
                ++m_i;
            } else {
                break;
            }
        }
        return m_i < n;
    }

    bool word(const char16_t* upper)
    {
        // The whole run of word characters is compared, so `ROLES` does not pass for ROLE. On a
        // mismatch m_i stays where it was.
        const QString expected = QString::fromUtf16(upper);
        qsizetype end = m_i;
        while (end < m_sql.size() && isWordChar(m_sql[end]))
            ++end;
        if (QStringView(m_sql).mid(m_i, end - m_i).compare(expected, Qt::CaseInsensitive) != 0)
            return false;
        m_i = end;
        return true;
    }

    const QString& m_sql;
    qsizetype m_i = 0;
};

// Semicolons count as blanks and an empty text passes, so `SET ROLE r;` is shown unchanged and
// translateShown() takes its short path.
bool onlyBlanks(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == u';'; });
}

} // namespace

QString shownSql(const QString& sql)
{
    const qsizetype cut = RoleScanner(sql).afterRoleName();
    if (cut < 0 || onlyBlanks(QStringView(sql).mid(cut)))
        return sql;
    return sql.left(cut) + QStringLiteral(" ********");
}

QString shownMessage(const QString& message, const QString& sql)
{
    const qsizetype cut = RoleScanner(sql).afterRoleName();
    if (cut < 0)
        return message;
    // Each run of characters between blanks, quotes and brackets, and each quoted text: an engine
    // quotes either.
    static const QRegularExpression piece(QStringLiteral("'([^']*)'|\"([^\"]*)\"|([^\\s'\"(),;]+)"));
    static const QStringList keywords = {QStringLiteral("IDENTIFIED"), QStringLiteral("BY"), QStringLiteral("END")};
    QStringList pieces;
    // A quote without a partner fits neither quoted form; the search moves past it and the third
    // group picks up the words behind it.
    for (auto it = piece.globalMatch(sql, cut); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int group = 1; group <= 3; ++group) {
            const QString text = m.captured(group);
            // A single character says nothing of a password, and would garble the message.
            if (text.size() > 1 && !keywords.contains(text, Qt::CaseInsensitive))
                pieces << text;
        }
        // A quoted 'ab cd' is listed whole above and here also as ab and cd, since a message may
        // repeat just one of its words.
        if (!m.captured(1).isEmpty() || !m.captured(2).isEmpty()) {
            static const QRegularExpression word(QStringLiteral("[^\\s(),;]+"));
            for (auto w = word.globalMatch(m.captured(1) + u' ' + m.captured(2)); w.hasNext();) {
                const QString text = w.next().captured();
                if (text.size() > 1)
                    pieces << text;
            }
        }
    }
    // Longest first: with the pieces abc and abcd, replacing abc first would turn abcd into
    // `********d` and show its last letter.
    std::sort(pieces.begin(), pieces.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString shown = message;
    for (const QString& text : std::as_const(pieces))
        shown.replace(text, QStringLiteral("********"), Qt::CaseInsensitive);
    return shown;
}

} // namespace vorne::db::oracle
