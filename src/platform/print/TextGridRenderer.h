#pragma once
// Renders a job as a grid of characters for reading and searching: one text line per form line,
// columns of the job's default pitch. Each page has exactly the form's number of lines (trailing
// blanks dropped); pages are separated by a form feed. Every text is kept together, one cell per
// character whatever its pitch, from its start column (a right-aligned one ending at its
// column), so a name or an amount reads as printed. A text that would fall on cells another one
// holds goes right after that one, behind the mark "»".
#include "print/PrintDocument.h"

#include <QString>
#include <QStringList>

namespace vorne::print {

class TextGridRenderer {
public:
    static QString render(const PrintDocument& document);
    // The page's lines, without line ends.
    static QStringList pageLines(const PrintDocument& document, const PrintPage& page);
};

} // namespace vorne::print
