/*
 * Writes SQL fragments and judges typed conditions without running them. The writing half builds
 * literals, LIKE patterns and sort items; a pattern from escapeLike needs likeEscapeClause after
 * it, since both depend on kLikeEscape. The judging half works on tokens, with small predicates
 * telling which ones need a neighbour on the left or right.
 */
#include "data/SqlText.h"

#include "core/SqlQuoting.h"
#include "drivers/DatabaseError.h"
#include "drivers/oracle/SqlTokenizer.h"

namespace vorne::data {

QStringList parameterNamesIn(const QString& sql) { return db::oracle::SqlTokenizer::parameterNames(sql); }

QString quoteString(const QString& text) { return sqlStringLiteral(text); }

QString quoteIdentifier(const QString& name) { return sqlQuotedIdentifier(name); }

QString escapeLike(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    // A single pass keeps the added escapes from being escaped again: 10% becomes 10\%, and a lone
    // backslash becomes two.
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == kLikeEscape)
            escaped += kLikeEscape;
        escaped += c;
    }
    return escaped;
}

QString likeEscapeClause() { return QStringLiteral(" ESCAPE ") + quoteString(QString(QChar(kLikeEscape))); }

// Both arguments go in as SQL text, so a literal pattern must arrive already quoted.
QString searchCondition(const QString& column, const QString& pattern)
{
    return QStringLiteral("TEXTO_BUSCA(") + column + QStringLiteral(") LIKE TEXTO_BUSCA(") + pattern + u')'
           + likeEscapeClause();
}

namespace {

using db::oracle::SqlToken;

// LIKE counts as a comparison, yet needsLeft leaves it out, because in `A NOT LIKE B` it properly
// follows NOT, which itself waits for an operand.
bool isComparison(const SqlToken& t)
{
    for (const char* op : {"=", "<>", "!=", "<", ">", "<=", ">="})
        if (t.isSymbol(op))
            return true;
    return t.isWord("LIKE");
}

bool isJoin(const SqlToken& t) { return t.isWord("AND") || t.isWord("OR"); }

// Tokens that take an operand after them.
bool needsRight(const SqlToken& t) { return isJoin(t) || t.isWord("NOT") || isComparison(t); }
// Tokens that take an operand before them.
bool needsLeft(const SqlToken& t) { return isJoin(t) || (isComparison(t) && !t.isWord("LIKE")); }

} // namespace

ConditionFault conditionFault(const QString& condition)
{
    std::vector<SqlToken> t;
    try {
        t = db::oracle::SqlTokenizer::tokenize(condition);
    } catch (const db::DatabaseError&) {
        return ConditionFault::Incomplete;
    }
    int depth = 0;
    // This pass comes first, so `S.NEXTVAL =` reports Sequence rather than Incomplete. The dot is
    // required: a column merely named NEXTVAL is let through.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == SqlToken::Word && i > 0 && t[i - 1].isSymbol(".")
            && (t[i].isWord("NEXTVAL") || t[i].isWord("CURRVAL")))
            return ConditionFault::Sequence;
    }
    for (size_t i = 0; i < t.size(); ++i) {
        const SqlToken* before = i > 0 ? &t[i - 1] : nullptr;
        const SqlToken* after = i + 1 < t.size() ? &t[i + 1] : nullptr;
        // The test for a closing parenthesis also lowers depth. `A = 1) OR (B = 2` fails at its
        // first parenthesis, although the counts would balance at the end.
        if (t[i].isSymbol("("))
            ++depth;
        else if (t[i].isSymbol(")") && --depth < 0)
            return ConditionFault::Incomplete;
        // `A = 1 AND` fails for want of a right side and `A = 1 OR AND B = 2` because a join
        // follows a join; `AND NOT` passes, as NOT is no join.
        if (needsRight(t[i]) && (!after || after->isSymbol(")") || isJoin(*after)))
            return ConditionFault::Incomplete;
        if (needsLeft(t[i]) && (!before || before->isSymbol("(") || needsRight(*before)))
            return ConditionFault::Incomplete;
        // "( )" holds nothing, unless it is the argument list of a call
        if (t[i].isSymbol(")") && before && before->isSymbol("(")
            && !(i >= 2 && isName(t[i - 2]) && !needsRight(t[i - 2]) && !t[i - 2].isWord("IN")))
            return ConditionFault::Incomplete;
    }
    // An empty condition has no tokens and gives None.
    return depth == 0 ? ConditionFault::None : ConditionFault::Incomplete;
}

QString titleSortItem(const QString& column, bool text)
{
    return text ? column + QStringLiteral(" COLLATE PORTUGUES") : column;
}

} // namespace vorne::data
