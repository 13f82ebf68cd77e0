#pragma once
// The two quoting rules of SQL, in one place for every layer that writes SQL text.
#include <QString>

namespace vorne {

// 'O''Brien': a string literal (embedded single quotes doubled).
inline QString sqlStringLiteral(const QString& text)
{
    QString out = text;
    out.replace(u'\'', QLatin1String("''"));
    return u'\'' + out + u'\'';
}

// "NAME": a quoted identifier (embedded double quotes doubled).
inline QString sqlQuotedIdentifier(const QString& name)
{
    QString out = name;
    out.replace(u'"', QLatin1String("\"\""));
    return u'"' + out + u'"';
}

} // namespace vorne
