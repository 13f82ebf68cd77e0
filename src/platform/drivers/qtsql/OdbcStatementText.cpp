/*
 * Rewrites the parameter markers of a statement as '?' and records, in the order they occur, which
 * value each one binds. PostgreSQL statements arrive with numbered markers and a list to look them
 * up in; Oracle statements arrive with names, and the list is built on the way. Both go through
 * one scanner that copies everything else unchanged and calls back at each marker, so the n-th '?'
 * and the n-th list entry stay in step.
 */
#include "drivers/qtsql/OdbcStatementText.h"

#include <QRegularExpression>

#include "drivers/DatabaseError.h"
#include "drivers/oracle/OracleStatementShape.h"

namespace vorne::db::qtsql {

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Calls `marker(start, end)` for every parameter marker of `sql` outside literals, quoted names
// and comments: `$N` when `dollar`, else `:name` (not after a digit: 10:30 is a time).
template <class Marker>
QString replaceMarkers(const QString& sql, bool dollar, Marker marker)
{
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            // Stops at a quote that is not doubled and steps over doubled ones by two. Without a
            // closing quote j reaches the end and the rest is copied as it is: no error is raised
            // here.
            while (j < n && !(sql[j] == c && !(j + 1 < n && sql[j + 1] == c)))
                j += sql[j] == c ? 2 : 1;
            out += sql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype j = sql.indexOf(u'\n', i);
            const qsizetype end = j < 0 ? n : j;
            out += sql.mid(i, end - i);
            i = end;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype end = j < 0 ? n : j + 2;
            out += sql.mid(i, end - i);
            i = end;
        } else if (dollar && c == u'$' && i + 1 < n && sql[i + 1].isDigit()) {
            // Takes all the digits, so $12 is marker 12 and not $1 followed by a 2. In this mode a
            // ':' is ordinary text, which leaves casts such as ::text alone.
            qsizetype j = i + 1;
            while (j < n && sql[j].isDigit())
                ++j;
            out += marker(i, j);
            i = j;
        } else if (!dollar && c == u':' && i + 1 < n && isWordChar(sql[i + 1]) && !(i > 0 && sql[i - 1].isDigit())) {
            qsizetype j = i + 1;
            while (j < n && isWordChar(sql[j]))
                ++j;
            out += marker(i, j);
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace

PgTranslation withPositionalMarkers(PgTranslation translation)
{
    for (qsizetype s = 0; s < translation.statements.size(); ++s) {
        // A copy, since the marker positions refer to the old text while the list entry receives
        // the new one.
        const QString sql = translation.statements[s];
        const std::vector<int> numbered = translation.statementParameters[size_t(s)];
        std::vector<int> positional;
        translation.statements[s] = replaceMarkers(sql, true, [&](qsizetype from, qsizetype to) {
            const int number = sql.mid(from + 1, to - from - 1).toInt();
            // Markers count from 1, the list from 0. With the list {4, 7}, "$2, $1, $2" becomes
            // "?, ?, ?" with {7, 4, 7}: a repeated marker binds its value again. A number outside
            // the list makes at() throw.
            positional.push_back(numbered.at(size_t(number - 1)));
            return QStringLiteral("?");
        });
        translation.statementParameters[size_t(s)] = std::move(positional);
    }
    return translation;
}

PgTranslation oracleAsWritten(const QString& sql)
{
    PgTranslation result;
    result.shownSql = oracle::shownSql(sql);
    QString text = sql.trimmed();
    if (text.isEmpty())
        throw DatabaseError(QStringLiteral("ORA-00900: invalid SQL statement"), 900, result.shownSql);
    // A PL/SQL block needs the ';' after its END, so only other statements lose theirs. The text
    // is already trimmed, which lets '^' meet its first word.
    static const QRegularExpression block(QStringLiteral("^(BEGIN|DECLARE)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!block.match(text).hasMatch()) {
        // A loop, as there may be several: "DELETE FROM t ; ;" ends as "DELETE FROM t".
        while (text.endsWith(u';'))
            text = text.chopped(1).trimmed();
    }
    std::vector<int> positional;
    // The callback reads `text` by position; that holds because the result is assigned only after
    // replaceMarkers() has returned.
    text = replaceMarkers(text, false, [&](qsizetype from, qsizetype to) {
        const QString name = text.mid(from + 1, to - from - 1).toUpper();
        // Names are compared in upper case and listed once: ":a + :B + :A" gives the names A, B
        // and the positions 0, 1, 0.
        qsizetype index = result.parameterNames.indexOf(name);
        if (index < 0) {
            result.parameterNames.append(name);
            index = result.parameterNames.size() - 1;
        }
        positional.push_back(int(index));
        return QStringLiteral("?");
    });
    result.statements.append(text);
    result.statementParameters.push_back(std::move(positional));
    return result;
}

} // namespace vorne::db::qtsql
