/*
 * Writes numbers as text and reads text as numbers by Oracle's format models. Both directions
 * first parse the model, which refuses unknown characters before the value is looked at. Writing
 * rounds to the model's decimals, lays the integer digits under the model from right to left, then
 * adds the sign and the decimals. The rounding can also be called alone, so both uses settle
 * halves alike. No state is kept between calls.
 */
#include "drivers/sqlite/OracleNumberFormat.h"

#include <algorithm>
#include <cmath>

#include "drivers/DatabaseError.h"

namespace vorne::db::sqlite {

namespace {

struct Model {
    bool fillMode = false;
    QString integerPart;  // '9', '0' and ',' of the part before the point
    QString decimalPart;  // '9' and '0' after it
    bool point = false;
};

[[noreturn]] void badFormat()
{
    throw DatabaseError(QStringLiteral("ORA-01481: invalid number format model"), 1481);
}

Model parseModel(const QString& text)
{
    // FM counts only at the very front, and a group separator after the point is refused. FM alone
    // leaves an empty model and fails as well.
    Model m;
    QString s = text.trimmed().toUpper();
    if (s.startsWith(QLatin1String("FM"))) {
        m.fillMode = true;
        s.remove(0, 2);
    }
    if (s.isEmpty())
        badFormat();
    for (const QChar c : std::as_const(s)) {
        if (c == u'9' || c == u'0') {
            (m.point ? m.decimalPart : m.integerPart) += c;
        } else if (c == u'D' || c == u'.') {
            if (m.point)
                badFormat();
            m.point = true;
        } else if ((c == u'G' || c == u',') && !m.point) {
            m.integerPart += u',';
        } else {
            badFormat();
        }
    }
    return m;
}

} // namespace

QString OracleNumberFormat::format(double value, const QString& modelText)
{
    const Model m = parseModel(modelText);
    const int decimals = int(m.decimalPart.size());
    const bool negative = value < 0;
    // The digits of |value| rounded half away from zero at the model's decimals.
    const QString digits = QString::number(std::fabs(round(value, decimals)), 'f', decimals);
    QString integerDigits = digits.section(u'.', 0, 0);
    const QString decimalDigits = decimals > 0 ? digits.section(u'.', 1, 1) : QString();
    if (integerDigits == QLatin1String("0"))
        integerDigits.clear(); // Oracle writes .5, not 0.5, unless the model asks for the zero

    // Separators give no room for digits: 1234 fits the four positions of 9,999, while under 999
    // it gives ####.
    qsizetype positions = 0;
    for (const QChar c : m.integerPart)
        positions += c != u',';
    if (integerDigits.size() > positions)
        return QString(m.integerPart.size() + (m.point ? 1 : 0) + decimals + 1, u'#');
    // A model without decimals must still show a zero, so 0 under 999 ends in 0.
    if (integerDigits.isEmpty() && decimals == 0 && positions > 0)
        integerDigits = QStringLiteral("0");

    // Integer part, right to left; a 0 in the model keeps zeros from there to the right.
    const qsizetype firstZero = m.integerPart.indexOf(u'0');
    QString integer;
    qsizetype digit = integerDigits.size() - 1;
    for (qsizetype i = m.integerPart.size() - 1; i >= 0; --i) {
        const QChar c = m.integerPart[i];
        if (c == u',') {
            // A separator needs a digit or a kept zero to its left: 12 leaves it blank under 9,999
            // but gives 0,012 under 0,000.
            const bool shown = digit >= 0 || (firstZero >= 0 && i > firstZero);
            integer.prepend(shown ? u',' : u' ');
            continue;
        }
        if (digit >= 0)
            integer.prepend(integerDigits[digit--]);
        else
            integer.prepend(firstZero >= 0 && i >= firstZero ? u'0' : u' ');
    }
    QString decimal = decimalDigits;
    if (m.fillMode) {
        // FM drops a trailing zero only where the model has a 9: 1.5 stays 1.5 under FM990.99 but
        // becomes 1.50 under FM990.90.
        qsizetype keep = decimal.size();
        while (keep > 0 && decimal[keep - 1] == u'0' && m.decimalPart[keep - 1] == u'9')
            --keep;
        decimal.truncate(keep);
    }
    // The sign goes just before the first character written.
    qsizetype first = 0;
    while (first < integer.size() && integer[first] == u' ')
        ++first;
    integer.insert(first, negative ? u'-' : u' ');
    QString out = integer + (m.point ? QStringLiteral(".") : QString()) + decimal;
    if (m.fillMode)
        out = out.trimmed();
    return out;
}

double OracleNumberFormat::round(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // With 2 digits, 1.005 scales to just under 100.5 and truncates to 100; the tolerance counts
    // it as a half, so it goes up to 101 and gives 1.01.
    double whole = std::trunc(scaled);
    // Oracle's numbers are decimal: 1.005 is exactly halfway, though its double lies just below.
    if (std::fabs(std::fabs(scaled - whole) - 0.5) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
        whole += scaled < 0 ? -1 : 1;
    else
        whole = std::round(scaled);
    return whole / scale;
}

double OracleNumberFormat::parse(const QString& text, const QString& modelText)
{
    const Model m = parseModel(modelText);
    QString s = text.trimmed();
    s.remove(u',');
    bool ok = false;
    const double value = s.toDouble(&ok);
    const QString decimals = s.section(u'.', 1, 1);
    if (!ok || s.contains(u'e', Qt::CaseInsensitive) || decimals.size() > m.decimalPart.size())
        throw DatabaseError(QStringLiteral("ORA-01722: invalid number"), 1722);
    return value;
}

} // namespace vorne::db::sqlite
