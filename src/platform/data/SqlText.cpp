#include "data/SqlText.h"

#include "core/SqlQuoting.h"

namespace vorne::data {

namespace {
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#'; }
} // namespace

QStringList parameterNamesIn(const QString& sql)
{
    QStringList names;
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == '\'' || c == '"') {
            for (++i; i < n; ++i) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == '-' && i + 1 < n && sql.at(i + 1) == '-') {
            while (i < n && sql.at(i) != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql.at(i + 1) == '*') {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == ':') {
            if (i + 1 < n && (sql.at(i + 1) == ':' || sql.at(i + 1) == '=')) {
                ++i;
                continue;
            }
            if (i > 0 && isNameChar(sql.at(i - 1)) && sql.at(i - 1).isDigit())
                continue; // a time literal outside quotes such as 10:30 is not a parameter
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            if (j > i + 1)
                names.append(sql.mid(i + 1, j - i - 1));
            i = j - 1;
        }
    }
    return names;
}

QString quoteString(const QString& text) { return sqlStringLiteral(text); }

QString quoteIdentifier(const QString& name) { return sqlQuotedIdentifier(name); }

} // namespace vorne::data
