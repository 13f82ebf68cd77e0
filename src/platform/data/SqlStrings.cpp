/*
 * Holds the lines of a statement and reports each edit through one callback. Every mutator changes
 * m_lines first and calls changed() last, because the owner may read the text back at once, as
 * Query does to re-parse its parameters. Replacing all lines through setLines or setText makes one
 * such call, while repeated add makes one per line.
 */
#include "data/SqlStrings.h"

#include <QRegularExpression>

namespace vorne::data {

int SqlStrings::indexOf(const QString& line) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).compare(line, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void SqlStrings::clear()
{
    m_lines.clear();
    changed();
}

void SqlStrings::add(const QString& line)
{
    m_lines.append(line);
    changed();
}

void SqlStrings::insert(int index, const QString& line)
{
    m_lines.insert(index, line);
    changed();
}

void SqlStrings::set(int index, const QString& line)
{
    m_lines[index] = line;
    changed();
}

void SqlStrings::removeAt(int index)
{
    m_lines.removeAt(index);
    changed();
}

void SqlStrings::setLines(const QStringList& lines)
{
    m_lines = lines;
    changed();
}

QString SqlStrings::text() const
{
    QString out;
    for (const QString& line : m_lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

void SqlStrings::setText(const QString& text)
{
    // CR LF stands first in the pattern, or the pair would count as two breaks.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    // "a\r\nb\r\n" splits into a, b and an empty piece; only that last piece goes, so blank lines
    // before it stay.
    if (!lines.isEmpty() && lines.last().isEmpty() && (text.endsWith('\n') || text.endsWith('\r')))
        lines.removeLast();
    if (text.isEmpty())
        lines.clear();
    m_lines = lines;
    changed();
}

} // namespace vorne::data
