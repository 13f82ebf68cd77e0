/*
 * Writes a list of strings as one comma text and reads such a text back. An item is quoted when
 * its bare form could be split or lost on reading. The reader walks the text once with one index:
 * it takes an item, quoted or bare, then the blanks and at most one comma behind it.
 */
#include "lookup/CommaText.h"

namespace vorne::lookup {

namespace {

bool needsQuotes(const QString& item)
{
    // Without the quotes, a list of one empty item would be written as an empty text, which reads
    // back as no items at all.
    if (item.isEmpty())
        return true;
    for (QChar c : item)
        if (c <= QChar(u' ') || c == QChar(u',') || c == QChar(u'"'))
            return true;
    return false;
}

bool isBlank(QChar c)
{
    return c <= QChar(u' ');
}

} // namespace

QString commaText(const QStringList& items)
{
    QStringList written;
    written.reserve(items.size());
    for (const QString& item : items) {
        if (needsQuotes(item))
            written.append(QLatin1Char('"') + QString(item).replace(QLatin1String("\""), QLatin1String("\"\""))
                           + QLatin1Char('"'));
        else
            written.append(item);
    }
    return written.join(QLatin1Char(','));
}

QStringList splitCommaText(const QString& text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    while (i < n) {
        QString item;
        if (text[i] == QChar(u'"')) {
            ++i;
            while (i < n) {
                if (text[i] == QChar(u'"')) {
                    // A doubled quote stands for one quote and the item goes on; a lone one closes
                    // it.
                    if (i + 1 < n && text[i + 1] == QChar(u'"')) {
                        item.append(QChar(u'"'));
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item.append(text[i++]);
            }
        } else {
            // On a comma the range is empty, so ",a" reads as an empty item and then "a".
            const qsizetype start = i;
            while (i < n && !isBlank(text[i]) && text[i] != QChar(u','))
                ++i;
            item = text.mid(start, i - start);
        }
        items.append(item);
        while (i < n && isBlank(text[i]))
            ++i;
        if (i < n && text[i] == QChar(u',')) {
            ++i;
            // A comma at the very end still separates an empty last item.
            if (i == n)
                items.append(QString());
            while (i < n && isBlank(text[i]))
                ++i;
        }
    }
    return items;
}

} // namespace vorne::lookup
