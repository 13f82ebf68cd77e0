/*
 * Writes and reads the bracketed options text. There is no escaping, so a value must not contain a
 * double quote.
 */
#include "soap/OptionsText.h"
#include <QRegularExpression>

namespace vorne::soap {

QString formatOptions(const OptionsList& options)
{
    if (options.isEmpty())
        return {};
    QStringList parts;
    // The two-argument arg() fills both places in one pass, so a "%1" inside a key or value stays
    // literal.
    for (const auto& [key, value] : options)
        parts << QStringLiteral("%1=\"%2\"").arg(key, value);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString optionValue(const QString& optionsText, const QString& key)
{
    static const QRegularExpression pair(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    auto it = pair.globalMatch(optionsText);
    while (it.hasNext()) {
        const auto m = it.next();
        // The first pair with the key wins.
        if (m.captured(1) == key)
            return m.captured(2);
    }
    return {};
}

} // namespace vorne::soap
