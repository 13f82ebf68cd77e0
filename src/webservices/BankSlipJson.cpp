/*
 * Builds the JSON as bytes, piece by piece, so the digits worked out for a number reach the output
 * unchanged. Both composeBankSlipJson overloads end in one loop, which settles the name and column
 * of a field, reads the column through a RowReader and passes the value to render(). That function
 * picks a routine by the declared type; numbers and money first go through decimalText(), on whose
 * canonical text the digit routines rely. No state is kept between calls, and an exception from
 * one field abandons the whole object.
 */
#include "webservices/BankSlipJson.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "soap/XSDecimal.h"
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vorne::webservices {

QByteArray jsonString(const QString& text)
{
    // The text goes through a one-element array, which does the quoting and escaping; cutting off
    // the two brackets leaves just the string, so ["a"] becomes "a".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

namespace {

// Where a value comes from, for the messages: the JSON field and the data-set column.
struct Source {
    // Both members are references, so a Source must not outlive the strings it was made from; here
    // it is only passed down the call.
    const QString& field;
    const QString& column;
};

QString shown(const QVariant& value)
{
    // Seventeen significant digits tell any two doubles apart: 0.1 is shown as
    // 0.10000000000000001.
    return value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 17) : value.toString();
}

[[noreturn]] void badValue(const Source& source, const QVariant& value, const char* what)
{
    // The four texts are filled in by a single arg() call, so a "%2" inside the value itself is
    // printed as it stands.
    throw Exception(Catalogue::tr("Valor \"%1\" do campo %2 (coluna %3) não é %4")
                        .arg(shown(value), source.field, source.column, QString::fromUtf8(what)));
}

[[noreturn]] void outOfRange(const Source& source, const QVariant& value, const QString& limit)
{
    throw Exception(Catalogue::tr("Valor \"%1\" do campo %2 (coluna %3) está fora do intervalo aceito (%4)")
                        .arg(shown(value), source.field, source.column, limit));
}

// Money is read as a double by most services: up to 13 integer digits its cents stay exact.
constexpr int kMoneyIntegerDigits = 13;
// Numbers: the precision of an Oracle NUMBER.
constexpr int kNumericIntegerDigits = 38;

// Decimal text of a double in plain notation, every digit of its shortest exact form.
QString plainDouble(double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); }

// Canonical decimal text ("-12.5", "0.0001") of a value given as number or as text with '.' or
// ',' as separator. Never goes through a double for text, never through exponent notation.
QString decimalText(const Source& source, const QVariant& value)
{
    QString text;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        // Infinity and NaN have no decimal digits and no JSON form, so they are refused before
        // formatting.
        if (!std::isfinite(value.toDouble()))
            badValue(source, value, "um número");
        text = plainDouble(value.toDouble());
    } else {
        text = value.toString().trimmed();
        // A comma counts as the decimal separator only when the text has no point: "1,5" is read
        // as 1.5, while "1.234,56" goes to the parser with its comma.
        if (!text.contains(QLatin1Char('.')))
            text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    try {
        return soap::XSDecimal::fromText(text).text();
    } catch (const Exception&) {
        badValue(source, value, "um número");
    }
}

qsizetype integerDigits(const QString& decimal)
{
    // For "-12.5" start is 1 and the point is at 3, which gives 2 digits. A lone "0" before the
    // point counts as none, so "0.0001" has 0 integer digits.
    const qsizetype start = decimal.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype dot = decimal.indexOf(QLatin1Char('.'));
    const qsizetype digits = (dot < 0 ? decimal.size() : dot) - start;
    return decimal.mid(start, digits) == QLatin1String("0") ? 0 : digits;
}

QByteArray numeric(const Source& source, const QVariant& value)
{
    const QString text = decimalText(source, value);
    if (integerDigits(text) > kNumericIntegerDigits)
        outOfRange(source, value, QStringLiteral("até %1 dígitos inteiros").arg(kNumericIntegerDigits));
    return text.toLatin1();
}

// Rounds half away from zero to two places on the digits themselves (no integer to overflow).
QByteArray money(const Source& source, const QVariant& value)
{
    // A double is rounded on its shortest digits, not on its binary value: 1.005 gives 1.01
    // although the stored double lies slightly below 1.005.
    QString text = decimalText(source, value);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const QString whole = text.section(QLatin1Char('.'), 0, 0);
    // Padding to three places guarantees two digits to keep and one that decides the rounding. For
    // 2.345 cents is "234", and the 5 turns it into "235".
    const QString fraction = text.section(QLatin1Char('.'), 1, 1).leftJustified(3, QLatin1Char('0'));
    QString cents = whole + fraction.left(2);
    if (fraction.at(2) >= QLatin1Char('5')) {
        // The carry runs left over the nines. With 9.995, "999" becomes "000" and i ends at -1, so
        // a 1 is put in front: "1000", written as 10.00.
        qsizetype i = cents.size() - 1;
        for (; i >= 0 && cents.at(i) == QLatin1Char('9'); --i)
            cents[i] = QLatin1Char('0');
        if (i < 0)
            cents.prepend(QLatin1Char('1'));
        else
            cents[i] = QChar(cents.at(i).unicode() + 1);
    }
    // At least three digits must remain, one unit and two cents, or the split below would leave
    // the units empty.
    while (cents.size() > 3 && cents.startsWith(QLatin1Char('0')))
        cents.remove(0, 1);
    cents = cents.rightJustified(3, QLatin1Char('0'));
    const QString units = cents.left(cents.size() - 2);
    // Checked after rounding, because a carry can add a digit: 9999999999999.995 has 13 integer
    // digits but rounds to 14 and is refused.
    if (units.size() > kMoneyIntegerDigits)
        outOfRange(source, value, QStringLiteral("até %1 dígitos inteiros").arg(kMoneyIntegerDigits));
    // A negative amount that rounds to nothing, such as -0.004, is written 0.00 without its sign.
    const bool zero = cents == QLatin1String("000");
    return ((negative && !zero ? QStringLiteral("-") : QString()) + units + QLatin1Char('.') + cents.right(2)).toLatin1();
}

QByteArray integer(const Source& source, const QVariant& value)
{
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double v = value.toDouble();
        if (!std::isfinite(v) || std::trunc(v) != v)
            badValue(source, value, "um inteiro");
        // The limit is 2^63. It must be tested before the cast below, since converting a double
        // outside the range of qint64 is undefined behaviour.
        if (std::fabs(v) >= 9223372036854775808.0)
            outOfRange(source, value, QStringLiteral("inteiro de 64 bits"));
        return QByteArray::number(qint64(v));
    }
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (ok)
        return QByteArray::number(v);
    // toLongLong fails both for text that is no integer and for one that is too large; the pattern
    // tells the two apart so that the right message is raised.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (digits.match(text).hasMatch())
        outOfRange(source, value, QStringLiteral("inteiro de 64 bits"));
    badValue(source, value, "um inteiro");
}

QByteArray render(const Source& source, const QVariant& value, TJSONTipoCampo type)
{
    switch (type) {
    case TJSONTipoCampo::tpString:
        if (value.typeId() == QMetaType::QDate)
            return jsonString(value.toDate().toString(QStringLiteral("dd/MM/yyyy")));
        if (value.typeId() == QMetaType::QDateTime)
            return jsonString(value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        // Plain notation matters for long numbers: the default text of 1e22 would carry an
        // exponent, where this gives a 1 and 22 zeros.
        if (value.typeId() == QMetaType::Double)
            return jsonString(plainDouble(value.toDouble()));
        return jsonString(value.toString());
    case TJSONTipoCampo::tpNumeric:
        return numeric(source, value);
    case TJSONTipoCampo::tpInteger:
        return integer(source, value);
    case TJSONTipoCampo::tpBoolean: {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? "true" : "false";
        // Numbers are covered as well, since an integer 1 turns into the text "1". Anything
        // outside the two lists, even an empty text, is refused instead of being taken as false.
        const QString t = value.toString().trimmed().toUpper();
        if (t == QLatin1String("S") || t == QLatin1String("1") || t == QLatin1String("TRUE") || t == QLatin1String("T"))
            return "true";
        if (t == QLatin1String("N") || t == QLatin1String("0") || t == QLatin1String("FALSE") || t == QLatin1String("F"))
            return "false";
        badValue(source, value, "um valor lógico");
    }
    case TJSONTipoCampo::tpDate: {
        // QVariant reads a text as an ISO date, so "2024-12-31" is accepted and "31/12/2024" is
        // refused.
        const QDate d = value.toDate();
        if (!d.isValid())
            badValue(source, value, "uma data");
        return jsonString(d.toString(Qt::ISODate));
    }
    case TJSONTipoCampo::tpDateTime: {
        const QDateTime d = value.toDateTime();
        if (!d.isValid())
            badValue(source, value, "uma data e hora");
        return jsonString(d.toString(Qt::ISODate));
    }
    case TJSONTipoCampo::tpMoney:
        return money(source, value);
    }
    // A new enumerator needs its own case above: the empty result here would leave a field name
    // and colon with no value.
    return {};
}

} // namespace

QByteArray bankSlipJsonValue(const QString& field, const QVariant& value, TJSONTipoCampo type)
{
    // The field stands in for the column in messages too. Nulls are not filtered here as they are
    // in composeBankSlipJson.
    return render(Source{field, field}, value, type);
}

QByteArray composeBankSlipJson(const FieldMapList& fields, const RowReader& row)
{
    QByteArray json = "{";
    bool first = true;
    for (int i = 0; i < fields.count(); ++i) {
        const TDeDadosParaJSON* entry = fields.object(i);
        if (!entry)
            continue;
        const QString field = entry->NomeColunaAPI().isEmpty() ? fields.key(i) : entry->NomeColunaAPI();
        const QString column = entry->NomeColunaDataSet().isEmpty() ? field : entry->NomeColunaDataSet();
        if (field.isEmpty())
            continue;
        const std::optional<QVariant> value = row(column);
        if (!value || value->isNull())
            continue;
        if (!first)
            json += ',';
        // Cleared only once a field is really written, so skipped entries leave no stray comma and
        // a row without usable values gives {}.
        first = false;
        json += jsonString(field) + ':' + render(Source{field, column}, *value, entry->TipoDoCampoJSON());
    }
    return json + '}';
}

QByteArray composeBankSlipJson(const FieldMapList& fields, const QVariantHash& row)
{
    return composeBankSlipJson(fields, [&row](const QString& column) -> std::optional<QVariant> {
        // The hash is keyed by exact case, so the match has to walk it. If two keys differ only in
        // case, the one met first wins, and hash order is not fixed.
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (it.key().compare(column, Qt::CaseInsensitive) == 0)
                return it.value();
        return std::nullopt;
    });
}

} // namespace vorne::webservices
