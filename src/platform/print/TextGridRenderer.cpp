/*
 * Turns the positioned items of a print page into plain text lines on a character grid. Items are
 * put into the page's LineCells one after another, their dot positions rounded to columns, and a
 * later text moves right until it finds free cells, so the order of the items decides which text
 * keeps its place. render joins the lines of the pages into one string.
 */
#include "print/TextGridRenderer.h"

#include <QList>
#include <algorithm>

namespace vorne::print {
namespace {

constexpr QChar OverlapMark = u'»';

// The cells of one line and which of them hold a text (its blanks included).
struct LineCells {
    QString text;
    QList<bool> used;

    bool isFree(int from, int to) const // [from, to)
    {
        for (int c = std::max(0, from); c < std::min(to, int(used.size())); ++c)
            if (used[c])
                return false;
        return true;
    }
    int lastUsed(int from, int to) const
    {
        for (int c = std::min(to, int(used.size())) - 1; c >= std::max(0, from); --c)
            if (used[c])
                return c;
        return -1;
    }
    void put(int column, QChar c)
    {
        if (text.size() <= column) {
            text.resize(column + 1, u' ');
            used.resize(column + 1, false);
        }
        text[column] = c;
        used[column] = true;
    }
};

} // namespace

QStringList TextGridRenderer::pageLines(const PrintDocument& document, const PrintPage& page)
{
    QList<LineCells> lines(document.lines);
    const int cell = document.columnDots();
    const int halfCell = cell / 2;
    for (const PrintItem& item : page.items) {
        // Form lines count from 1, so an item's line must lie between 1 and document.lines.
        LineCells& line = lines[item.line - 1];
        const int length = int(item.text.size());
        // Dots are rounded to the nearest column: with 12 dots a column, x 30 gives (30 + 6) / 12
        // = 3. A right edge at 120 gives 10, so four characters start at 6 and end in cell 9.
        const int start = item.alignRight ? std::max(0, (item.x + item.widthDots() + halfCell) / cell - length)
                                          : (item.x + halfCell) / cell;
        // A text over another one goes after it, behind a mark: both stay whole and readable.
        int column = start;
        bool overlap = false;
        for (;;) {
            const int from = overlap ? column - 1 : column;
            const int last = line.lastUsed(from, column + length);
            if (last < 0)
                break;
            overlap = true;
            // One cell is left for the mark: if cells 3 to 6 are held, a three-character text
            // meant for 5 moves to 8, with the mark in 7. The next round tests cell 7 too, so the
            // mark cannot land on a text.
            column = last + 2;
        }
        if (overlap)
            line.put(column - 1, OverlapMark);
        for (int i = 0; i < length; ++i)
            line.put(column + i, item.text.at(i));
    }
    QStringList out;
    out.reserve(lines.size());
    for (LineCells& line : lines) {
        while (line.text.endsWith(u' '))
            line.text.chop(1);
        out.append(std::move(line.text));
    }
    return out;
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
