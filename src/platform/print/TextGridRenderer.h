#pragma once
// Renders a job as a grid of characters: one text line per form line, one cell per column of the
// job's default pitch. Each page has exactly the form's number of lines (trailing blanks of a
// line dropped); pages are separated by a form feed. A text at another pitch puts each character
// on the column nearest to where the printer would put it, never two on one cell.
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
