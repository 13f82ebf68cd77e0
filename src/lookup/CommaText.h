#pragma once
// The comma text of a list of strings, as the screens remember a chosen ordering between calls:
// items separated by commas; an item that is empty or holds a blank, a control character, a comma
// or a double quote is written between double quotes with embedded quotes doubled. Reading splits
// at commas and at runs of blanks outside quotes.
#include <QString>
#include <QStringList>

namespace vorne::lookup {

QString commaText(const QStringList& items);
QStringList splitCommaText(const QString& text);

} // namespace vorne::lookup
