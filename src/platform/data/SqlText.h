#pragma once
// Reading and writing SQL text: where the `:name` parameters are, and the two quoting rules.
// Every place that writes a value or a column name into SQL goes through these functions.
#include <QString>
#include <QStringList>

namespace vorne::data {

// Parameter names of `sql` in order of appearance, as written (case kept, duplicates kept), read
// by the drivers' own tokenizer so the dataset and the driver always agree on them. Quoted
// strings, quoted identifiers, comments, `::` and the PL/SQL assignment `:=` are skipped.
QStringList parameterNamesIn(const QString& sql);

// 'O''Brien': an SQL string literal.
QString quoteString(const QString& text);
// "NAME": a quoted identifier (embedded double quotes doubled).
QString quoteIdentifier(const QString& name);

// A typed text inside a LIKE pattern: its own %, _ and escape character taken literally (each
// preceded by kLikeEscape; the condition then ends with likeEscapeClause()).
inline constexpr char16_t kLikeEscape = u'\\';
QString escapeLike(const QString& text);
QString likeEscapeClause(); // " ESCAPE '\'"
// `column LIKE pattern` ignoring letter case and accents ("cobranca" finds "Cobrança"): both
// sides go through the engines' TEXTO_BUSCA. `pattern` is an SQL expression (a literal or a
// parameter) holding an escapeLike pattern.
QString searchCondition(const QString& column, const QString& pattern);

// What keeps a condition a person typed from running as it stands, read from its words alone.
enum class ConditionFault {
    None,
    Incomplete, // an AND, OR, NOT or comparison without its operand, "( )", parentheses not paired,
                // a literal or comment left open
    Sequence,   // a sequence's NEXTVAL or CURRVAL: a condition must not advance or read one
};
ConditionFault conditionFault(const QString& condition);

// The ORDER BY item of a title sort: a text column in Portuguese order ("À Vista" among the A's,
// not after Z) through the engines' PORTUGUES collation; other columns as they are.
QString titleSortItem(const QString& column, bool text);

} // namespace vorne::data
