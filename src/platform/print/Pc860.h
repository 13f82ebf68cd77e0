#pragma once
// Text conversion to code page 860, the Portuguese table of dot-matrix printers.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vorne::print {

// One byte per character. Characters outside the table print as their unaccented letter when
// there is one, else as '?'; control characters become blanks.
QByteArray toPc860(const QString& text);
// The same conversion appended to a byte buffer (one allocation per buffer growth, not per text).
void appendPc860(QByteArray& out, QStringView text);

} // namespace vorne::print
