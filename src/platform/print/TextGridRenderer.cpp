#include "print/TextGridRenderer.h"

#include <algorithm>

namespace vorne::print {

QStringList TextGridRenderer::pageLines(const PrintDocument& document, const PrintPage& page)
{
    QStringList lines(document.lines);
    const int cell = document.columnDots();
    const int halfCell = cell / 2;
    for (const PrintItem& item : page.items) {
        QString& row = lines[item.line - 1];
        const int step = dotsPerChar(item.pitch);
        int previous = -1;
        for (qsizetype i = 0; i < item.text.size(); ++i) {
            const int x = item.x + int(i) * step;
            const int column = std::max((x + halfCell) / cell, previous + 1);
            previous = column;
            const QChar c = item.text.at(i);
            // Paper keeps what was printed: a blank does not erase an earlier character.
            if (c == u' ')
                continue;
            if (row.size() <= column)
                row.resize(column + 1, u' ');
            row[column] = c;
        }
    }
    return lines;
}

QString TextGridRenderer::render(const PrintDocument& document)
{
    QString out;
    for (qsizetype p = 0; p < document.pages.size(); ++p) {
        if (p > 0)
            out += u'\f';
        for (const QString& line : pageLines(document, document.pages.at(p))) {
            out += line;
            out += u'\n';
        }
    }
    return out;
}

} // namespace vorne::print
