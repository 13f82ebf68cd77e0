/*
 * Reduces decimal text to one canonical spelling, which is what lets equality compare plain
 * strings; doubles are first rounded to text and then take the same path.
 */
#include "soap/XSDecimal.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include <QRegularExpression>

namespace vorne::soap {

XSDecimal XSDecimal::fromText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto m = pattern.match(text);
    // The pattern lets both digit groups be empty, so a lone sign or point is refused here.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        throw Exception(Catalogue::tr("Valor decimal inválido: \"%1\"").arg(text));
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    XSDecimal d;
    d.m_text = whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
    // Zero never keeps a sign: -0.00 becomes 0, while -007.50 becomes -7.5.
    if (m.captured(1) == QLatin1String("-") && d.m_text != QLatin1String("0"))
        d.m_text.prepend(QLatin1Char('-'));
    return d;
}

XSDecimal XSDecimal::fromDouble(double value, int decimals)
{
    return fromText(QString::number(value, 'f', decimals));
}

} // namespace vorne::soap
