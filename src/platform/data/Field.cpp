/*
 * Maps declared column types to field classes and converts values between the dataset's record,
 * C++ types and text. A write goes through convert(), which brings the value to the field's class
 * or throws, and then to the current record of the dataset. The as... readers fetch that record's
 * value and tolerate other types than the field's own. Display text is built from the value and
 * the options the field points to, and storedValueOf takes a shown text back to the stored one.
 */
#include "data/Field.h"

#include <QRegularExpression>
#include <cmath>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "data/DataSet.h"

namespace vorne::data {

FieldType fieldTypeOf(const QString& declaredType, const QVariant& sample)
{
    const QString t = declaredType.trimmed().toUpper();
    // With no declared type the sample's own type decides; an invalid or unlisted one gives
    // String.
    if (t.isEmpty()) {
        switch (sample.typeId()) {
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            return FieldType::DateTime;
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::ULongLong:
            return FieldType::Float; // the server's expressions are NUMBER
        case QMetaType::QByteArray:
            return FieldType::Blob;
        default:
            return FieldType::String;
        }
    }
    // Captures precision and optional scale: NUMBER(5) becomes Integer, NUMBER(12) LargeInt and
    // NUMBER(10,2) Float. A bare NUMBER doesn't match and becomes Float too.
    static const QRegularExpression numberRe(QStringLiteral("^NUMBER\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(-?\\d+)\\s*)?\\)"));
    if (t.startsWith(QLatin1String("NUMBER"))) {
        const auto m = numberRe.match(t);
        if (!m.hasMatch())
            return FieldType::Float;
        const int precision = m.captured(1).toInt();
        const int scale = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        if (scale != 0)
            return FieldType::Float;
        // Nine digits, at most 999999999, fit a 32-bit integer; ten may not.
        return precision <= 9 ? FieldType::Integer : FieldType::LargeInt;
    }
    if (t.startsWith(QLatin1String("SMALLINT")))
        return FieldType::SmallInt;
    if (t.startsWith(QLatin1String("BIGINT")))
        return FieldType::LargeInt;
    if (t.startsWith(QLatin1String("INT")))
        return FieldType::Integer;
    if (t.startsWith(QLatin1String("DECIMAL")) || t.startsWith(QLatin1String("NUMERIC")))
        return FieldType::BCD;
    if (t.startsWith(QLatin1String("FLOAT")) || t.startsWith(QLatin1String("REAL")) || t.startsWith(QLatin1String("DOUBLE"))
        || t.startsWith(QLatin1String("BINARY_")))
        return FieldType::Float;
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIMESTAMP")))
        return FieldType::DateTime;
    if (t.startsWith(QLatin1String("BLOB")) || t.startsWith(QLatin1String("RAW")) || t.startsWith(QLatin1String("LONG RAW"))
        || t.startsWith(QLatin1String("BYTEA")))
        return FieldType::Blob;
    // LONG is compared whole, so other type names that merely begin with it are not taken for a
    // Memo.
    if (t.startsWith(QLatin1String("CLOB")) || t.startsWith(QLatin1String("NCLOB")) || t == QLatin1String("LONG"))
        return FieldType::Memo;
    return FieldType::String;
}

int fieldSizeOf(const QString& declaredType)
{
    // Takes the first number after a parenthesis: 30 for VARCHAR2(30), 7 for NUMBER(7,2), and 0
    // for DATE.
    static const QRegularExpression sizeRe(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = sizeRe.match(declaredType);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int fieldScaleOf(const QString& declaredType)
{
    // The declared type arrives here in its original case, unlike in fieldTypeOf, so the pattern
    // ignores case. A negative scale doesn't match and yields 0.
    static const QRegularExpression scaleRe(QStringLiteral("^\\s*NUMBER\\s*\\(\\s*\\d+\\s*,\\s*(\\d+)\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = scaleRe.match(declaredType);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

Field::Field(DataSet& dataSet, int index, QString name, FieldType type, int size, FieldOptions* options, int scale)
    : m_dataSet(dataSet), m_index(index), m_name(std::move(name)), m_type(type), m_size(size), m_scale(scale),
      m_options(options)
{
}

QString Field::largestValueText() const
{
    // With a scale as large as the precision no digit is left before the decimal point; neither
    // this nor fitError handles such a column.
    if (!isNumeric() || m_size <= 0 || m_scale >= m_size)
        return {};
    const QString decimals = m_scale > 0 ? u'.' + QString(m_scale, u'0') : QString();
    // For NUMBER(7,2) this is 10^5 - 10^-2 = 99999.99, formatted with ",0.00".
    return formatFloat(QStringLiteral(",0") + decimals,
                       std::pow(10.0, m_size - m_scale) - std::pow(10.0, -m_scale));
}

QString Field::fitError(const QVariant& value) const
{
    if (value.isNull() || m_size <= 0)
        return {};
    if (isString()) {
        // Counts UTF-16 units, as QString does, not bytes.
        const int length = int(value.toString().size());
        if (length <= m_size)
            return {};
        return Catalogue::tr("O campo '%1' aceita no máximo %2 caracteres; o texto informado tem %3.")
            .arg(displayLabel())
            .arg(m_size)
            .arg(length);
    }
    if (!isNumeric() || m_scale >= m_size)
        return {};
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text that isn't a number is not reported here; convert() is what rejects it.
    if (!ok)
        return {};
    const double factor = std::pow(10.0, m_scale);
    // Rounds before comparing. For NUMBER(5,2) the limit is 10^3: 999.994 rounds to 999.99 and
    // fits, while 999.996 rounds to 1000 and doesn't.
    if (std::abs(std::round(number * factor) / factor) < std::pow(10.0, m_size - m_scale))
        return {};
    return Catalogue::tr("O campo '%1' aceita valores até %2.").arg(displayLabel(), largestValueText());
}

bool Field::isInteger() const
{
    return m_type == FieldType::Integer || m_type == FieldType::SmallInt || m_type == FieldType::LargeInt;
}

QString Field::displayLabel() const
{
    return m_options->displayLabel.isEmpty() ? m_name : m_options->displayLabel;
}

int Field::displayWidth() const
{
    // 0 means no width was set; then a text takes its declared size, or 20 if it has none.
    if (m_options->displayWidth > 0)
        return m_options->displayWidth;
    switch (m_type) {
    case FieldType::String:
        return std::max(1, m_size > 0 ? m_size : 20);
    case FieldType::DateTime:
        return 10;
    default:
        return 10;
    }
}

Qt::Alignment Field::alignment() const
{
    // An empty alignment counts as unset, leaving numbers to the right and the rest to the left.
    if (m_options->alignment)
        return m_options->alignment;
    return isNumeric() ? Qt::AlignRight : Qt::AlignLeft;
}

QVariant Field::value() const { return m_dataSet.currentValue(m_index); }

// convert() runs before the dataset is touched, so a value it rejects leaves the record unchanged.
void Field::setValue(const QVariant& value) { m_dataSet.setCurrentValue(m_index, convert(value)); }

QVariant Field::oldValue() const { return m_dataSet.currentOldValue(m_index); }

bool Field::blobModified() const { return m_dataSet.currentBlobModified(m_index); }

QVariant Field::convert(const QVariant& value) const
{
    // A null of any type becomes a plain invalid QVariant, so clear() works for every field class.
    if (value.isNull() || !value.isValid())
        return {};
    // `message` is a catalogue text: the value as %1, the field as %2.
    const auto bad = [&](const char* message) {
        // Both texts go into one arg() call, so a "%2" inside the value isn't replaced by the
        // field name. The exception is only built here; the caller throws it.
        return Exception(Catalogue::tr(message).arg(value.toString(), m_name));
    };
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo: {
        // Dates and doubles use the application's own formatting instead of QVariant's default
        // text.
        QString text = value.typeId() == QMetaType::QDateTime ? dateTimeToStr(value.toDateTime())
                     : value.typeId() == QMetaType::Double    ? floatToStr(value.toDouble())
                                                               : value.toString();
        if (text.isEmpty()) // the server stores an empty text as null
            return {};
        return text;
    }
    case FieldType::Float:
    case FieldType::BCD: {
        if (value.typeId() == QMetaType::Double)
            return value;
        double d = 0;
        bool ok = false;
        if (value.typeId() == QMetaType::QString) {
            if (value.toString().trimmed().isEmpty())
                return {};
            // The application's number format is tried first and wins where both readings are
            // possible; the C notation, such as "1234.56", is the fallback.
            ok = tryStrToFloat(value.toString(), d);
            if (!ok)
                d = value.toString().trimmed().toDouble(&ok);
        } else {
            d = value.toDouble(&ok);
        }
        if (!ok)
            throw bad(QT_TRANSLATE_NOOP("VORNE", "'%1' não é um valor numérico válido para o campo '%2'"));
        return d;
    }
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::LargeInt: {
        if (value.typeId() == QMetaType::LongLong)
            return value;
        // Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. Text gets no such
        // rounding: "2.5" fails to parse and throws.
        if (value.typeId() == QMetaType::Double)
            return qint64(std::llround(value.toDouble()));
        bool ok = false;
        qint64 i = 0;
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.isEmpty())
                return {};
            i = t.toLongLong(&ok);
        } else {
            i = value.toLongLong(&ok);
        }
        if (!ok)
            throw bad(QT_TRANSLATE_NOOP("VORNE", "'%1' não é um valor inteiro válido para o campo '%2'"));
        return i;
    }
    case FieldType::DateTime: {
        if (value.typeId() == QMetaType::QDateTime)
            return value;
        // A date without a time becomes midnight of that day.
        if (value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        const QString t = value.toString().trimmed();
        if (t.isEmpty())
            return {};
        QDateTime dt;
        // The application's date format comes first, then ISO, then the form with a space between
        // date and time; the first that parses wins.
        if (tryStrToDateTime(t, dt))
            return dt;
        dt = QDateTime::fromString(t, Qt::ISODate);
        if (!dt.isValid())
            dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            throw bad(QT_TRANSLATE_NOOP("VORNE", "'%1' não é uma data válida para o campo '%2'"));
        return dt;
    }
    case FieldType::Blob:
        // Text is stored as UTF-8, the encoding textOf() reads it back with.
        return value.typeId() == QMetaType::QString ? value.toString().toUtf8() : value.toByteArray();
    }
    return value;
}

QString Field::textOf(const QVariant& v) const
{
    if (v.isNull())
        return {};
    switch (m_type) {
    case FieldType::Float:
    case FieldType::BCD:
        return floatToStr(v.toDouble());
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::LargeInt:
        return QString::number(v.toLongLong());
    case FieldType::DateTime:
        return dateTimeToStr(v.toDateTime());
    case FieldType::Blob:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

void Field::setAsString(const QString& text) { setValue(text); }

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    // A text field may hold a number, so its text is parsed in the same order as in convert(), and
    // throws if neither reading works.
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        if (tryStrToFloat(v.toString(), d))
            return d;
        bool ok = false;
        d = v.toString().toDouble(&ok);
        if (!ok)
            throw Exception(Catalogue::tr("'%1' não é um valor numérico válido").arg(v.toString()));
        return d;
    }
    // 86400000 is the milliseconds in a day, so the time is the fraction: 31/12/1899 at noon gives
    // 1.5. asDateTime does the reverse.
    if (v.typeId() == QMetaType::QDateTime) // days since 30/12/1899, as the classic date-time
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).msecsTo(v.toDateTime()) / 86400000.0;
    return v.toDouble();
}

qint64 Field::asInteger() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qint64(std::llround(v.toDouble()));
    bool ok = false;
    // This parse counts only when the value is a text; other types fall through to toLongLong()
    // below.
    const qint64 i = v.toString().trimmed().toLongLong(&ok);
    if (v.typeId() == QMetaType::QString && !ok)
        throw Exception(Catalogue::tr("'%1' não é um valor inteiro válido").arg(v.toString()));
    return v.typeId() == QMetaType::QString ? i : v.toLongLong();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QString) {
        QDateTime dt;
        if (tryStrToDateTime(v.toString(), dt))
            return dt;
        dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(v.toString(), Qt::ISODate);
        if (!dt.isValid())
            throw Exception(Catalogue::tr("'%1' não é uma data válida").arg(v.toString()));
        return dt;
    }
    // The reverse of asFloat: 1.5 is one day and twelve hours after the base date, rounded to the
    // millisecond.
    if (v.typeId() == QMetaType::Double)
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(std::llround(v.toDouble() * 86400000.0)));
    return v.toDateTime();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    // Text goes out as UTF-8, matching what convert() stores for a Blob.
    return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}

QString Field::displayTextOf(const QVariant& v) const
{
    if (v.isNull())
        return {};
    const QString& format = m_options->displayFormat;
    // A format is applied to numbers and dates only, and then displayValue isn't called. Other
    // classes ignore it and go on below.
    if (!format.isEmpty()) {
        if (isNumeric())
            return formatFloat(format, v.toDouble());
        if (isDateTime()) {
            QString qt = format;
            // The format writes months as "mm" and minutes as "nn", where Qt wants "MM" and "mm".
            // Months must be replaced first, or the new minutes would turn into months:
            // "dd/mm/yyyy hh:nn" becomes "dd/MM/yyyy HH:mm".
            qt.replace(QLatin1String("mm"), QLatin1String("MM")).replace(QLatin1String("nn"), QLatin1String("mm"))
                .replace(QLatin1String("hh"), QLatin1String("HH"));
            return v.toDateTime().toString(qt);
        }
    }
    // Only Blob gets the placeholder; a Memo shows its text, although isBlob() is true for both.
    if (m_type == FieldType::Blob)
        return QStringLiteral("(BLOB)");
    return m_options->displayValue ? m_options->displayValue(textOf(v)) : textOf(v);
}

QString Field::storedValueOf(const QString& shown) const
{
    if (!m_options->displayValue)
        return shown;
    const QString typed = shown.trimmed();
    // Shows each stored text through displayValue and compares it with the typed one. If two are
    // shown alike, the first in storedValues wins.
    for (const QString& stored : m_options->storedValues)
        if (m_options->displayValue(stored).compare(typed, Qt::CaseInsensitive) == 0)
            return stored;
    // Returned as typed, spaces included, since only the comparison uses the trimmed text.
    return shown;
}

} // namespace vorne::data
