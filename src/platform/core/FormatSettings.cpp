/*
 * Converts numbers and dates to and from text under one shared set of separators and date
 * patterns, first taken from the workstation's locale. formatFloat follows a picture such as
 * "#,##0.00": the picture is split into sections, each section is parsed once into digit rules and
 * cached, and the rules are applied to each value. The parsing functions report failure through
 * their result and leave the caller's variable untouched. Most functions read the shared settings
 * at the moment of the call, so a change of settings affects later calls at once.
 */
#include "core/Catalogue.h"
#include "core/FormatSettings.h"

#include <QLocale>
#include <QVector>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace vorne {

namespace {
FormatSettings makeDefault()
{
    FormatSettings s;
    const QLocale locale = workstationLocale();
    // Each setting holds a single character, so only the first of the locale's separator is kept,
    // with a fixed fallback when the locale gives none.
    s.decimalSeparator = locale.decimalPoint().isEmpty() ? QChar('.') : locale.decimalPoint().at(0);
    s.thousandSeparator = locale.groupSeparator().isEmpty() ? QChar(',') : locale.groupSeparator().at(0);
    // The two separators must differ, or "1.234" could not be told apart as grouped or decimal.
    // The thousands side gives way: a decimal '.' gets ',' and any other decimal gets '.'.
    if (s.thousandSeparator == s.decimalSeparator)
        s.thousandSeparator = s.decimalSeparator == '.' ? QChar(',') : QChar('.');
    s.shortDateFormat = QStringLiteral("dd/MM/yyyy");
    s.longTimeFormat = QStringLiteral("HH:mm:ss");
    return s;
}
} // namespace

FormatSettings& formatSettings()
{
    // Built on first use and handed out by reference, so the setters below change the one instance
    // everybody reads.
    static FormatSettings settings = makeDefault();
    return settings;
}

QLocale workstationLocale()
{
    const QLocale system = QLocale::system();
    // The C locale carries no regional habits, so Brazilian Portuguese stands in for it.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return system;
}

void applyWorkstationFormats()
{
    // Replaces the date pattern too, unlike resetFormatSettingsFromLocale, which carries it over.
    formatSettings() = makeDefault();
    QLocale::setDefault(workstationLocale());
}

void resetFormatSettingsFromLocale()
{
    // Copied before the reset, since makeDefault would put back the fixed pattern.
    const QString date = formatSettings().shortDateFormat;
    formatSettings() = makeDefault();
    formatSettings().shortDateFormat = date;
}

void setShortDateFormat(const QString& classicFormat)
{
    QString qt;
    for (int i = 0; i < classicFormat.size(); ++i) {
        const QChar c = classicFormat.at(i);
        // In the classic notation 'm' is the month and 'n' the minute, while Qt uses 'M' and 'm'.
        // So "dd/mm/yyyy hh:nn" becomes "dd/MM/yyyy HH:mm", and 'H' asks for the 24-hour clock.
        if (c == 'm' || c == 'M')
            qt += 'M';
        else if (c == 'n' || c == 'N')
            qt += 'm';
        else if (c == 'h' || c == 'H')
            qt += 'H';
        else
            qt += c;
    }
    formatSettings().shortDateFormat = qt;
}

QString floatToStr(double value)
{
    // These have no digits to lay out, so Qt's own words for them are returned.
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    // Fifteen significant digits, always in plain notation: read from the exponent form so that
    // neither a tiny value nor a huge one loses its digits to a fixed count of decimals.
    const QString scientific = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±xx
    // For 1234.5 the text is "1.23450000000000e+03", which gives the digits 123450000000000 and
    // the exponent 3; the loop below then trims the digits to 12345.
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    // One digit is always kept, so zero ends as "0" and is caught by the first branch.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text;
    if (digits == QLatin1String("0")) {
        text = digits;
    } else if (exponent < 0) {
        // 0.00125 has digits 125 and exponent -3, so two zeros go between the separator and the
        // digits.
        text = QStringLiteral("0") + formatSettings().decimalSeparator + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // Whole numbers are padded back to size: 1200 has digits 12 and exponent 3, so two zeros
        // are added.
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        // 1234.5 is split after exponent + 1 = 4 digits, into "1234" and "5".
        text = digits.left(exponent + 1) + formatSettings().decimalSeparator + digits.mid(exponent + 1);
    }
    // The digits came from the absolute value, so the sign is put back here.
    if (value < 0 && text != QLatin1String("0"))
        text.prepend(u'-');
    return text;
}

namespace {

// Splits a picture into its ';' sections, ignoring separators inside quotes.
QStringList pictureSections(const QString& picture)
{
    // Starts with one empty section, so the result is never empty and formatFloat can rely on
    // section 0.
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.append(QString());
            continue;
        }
        // The quotes themselves are kept, because parseSection needs them to tell literal text
        // from digit marks.
        sections.last() += c;
    }
    return sections;
}

// A picture section read once: literal text around the digits and the digit rules.
struct Section {
    // When a section has no digit places, prefix holds its whole literal text and suffix stays
    // empty.
    QString prefix, suffix;
    // minInt is the number of integer digits forced by '0'; minFrac and maxFrac are the fewest and
    // the most decimals shown.
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool thousands = false;
    bool hasDigits = false;
};

// The picture's literal text: quotes removed; an unquoted ',' is the thousands flag wherever it
// stands, never text of its own.
QString literalText(const QString& s)
{
    QString out;
    QChar q;
    for (QChar c : s) {
        if (!q.isNull()) {
            if (c == q)
                q = QChar();
            else
                out += c;
        } else if (c == '"' || c == '\'') {
            q = c;
        } else if (c != ',') {
            out += c;
        }
    }
    return out;
}

Section parseSection(const QString& section)
{
    Section out;
    // Positions in the section, with -1 for not found; the digit places between the first and the
    // last form the number, and the rest is literal text.
    int firstDigit = -1, lastDigit = -1, decimalPos = -1;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '0' || c == '#') {
            if (firstDigit < 0)
                firstDigit = i;
            // Moves on with each digit mark, so literal characters between two marks fall inside
            // the number's span and are not shown.
            lastDigit = i;
        } else if (c == '.' && decimalPos < 0 && firstDigit >= 0) {
            // Only the first point after a digit place is the decimal one; a point before any
            // digit place stays in the prefix.
            decimalPos = i;
            // Counts the point as part of the number, so in "0." it does not end up in the suffix.
            lastDigit = std::max(lastDigit, i);
        } else if (c == ',') {
            out.thousands = true;
        }
    }
    if (firstDigit < 0) {
        out.prefix = literalText(section);
        return out;
    }
    out.hasDigits = true;
    const QString body = section.mid(firstDigit, lastDigit - firstDigit + 1);
    const int dot = decimalPos < 0 ? -1 : decimalPos - firstDigit;
    const QString intPart = dot < 0 ? body : body.left(dot);
    const QString fracPart = dot < 0 ? QString() : body.mid(dot + 1);
    // Only zeros are counted: "#,##0" needs one integer digit, "000" needs three.
    for (QChar c : intPart)
        if (c == '0')
            ++out.minInt;
    for (QChar c : fracPart) {
        if (c == '0') {
            // The last '0' decides the minimum, whatever stands before it: "0.0#" gives 1 to 2
            // decimals, while "0.#0" gives exactly 2.
            out.minFrac = out.maxFrac + 1;
            ++out.maxFrac;
        } else if (c == '#') {
            ++out.maxFrac;
        }
    }
    out.prefix = literalText(section.left(firstDigit));
    out.suffix = literalText(section.mid(lastDigit + 1));
    return out;
}

QString applySection(const Section& s, double value)
{
    // A section of pure text replaces the number altogether.
    if (!s.hasDigits)
        return s.prefix;
    // One conversion and one result string: this runs for every number of a printed page.
    const QString digits = QString::number(std::fabs(value), 'f', s.maxFrac);
    const qsizetype dot = digits.indexOf(u'.');
    QStringView ip = dot < 0 ? QStringView(digits) : QStringView(digits).left(dot);
    QStringView fp = dot < 0 ? QStringView() : QStringView(digits).mid(dot + 1);
    // Drops optional decimals that are zero: 2.5 under "0.0##" is converted to "2.500" and shown
    // with "5" alone after the separator.
    while (fp.size() > s.minFrac && fp.endsWith(u'0'))
        fp.chop(1);
    // Without a '0' in the integer part a lone zero is left out, so 0.5 under "#.00" starts with
    // the decimal separator.
    if (ip == QStringView(u"0") && s.minInt == 0)
        ip = QStringView();
    // 7 under "000" gets two leading zeros; a number longer than the picture is never cut.
    const qsizetype padding = std::max<qsizetype>(0, s.minInt - ip.size());
    const qsizetype intDigits = padding + ip.size();
    const bool grouped = s.thousands && intDigits > 3;

    QString number;
    number.reserve(s.prefix.size() + intDigits + intDigits / 3 + 1 + fp.size() + s.suffix.size());
    number += s.prefix;
    for (qsizetype i = 0; i < intDigits; ++i) {
        // A separator goes in where a multiple of three digits remains: of the 7 digits in
        // 1234567, before positions 1 and 4, giving 1, 234 and 567.
        if (grouped && i > 0 && (intDigits - i) % 3 == 0)
            number += formatSettings().thousandSeparator;
        number += i < padding ? QChar(u'0') : ip.at(i - padding);
    }
    if (!fp.isEmpty()) {
        number += formatSettings().decimalSeparator;
        number += fp;
    }
    number += s.suffix;
    return number;
}

// QString's own hash is a keyed SipHash on this platform, slow next to formatting a number.
struct PictureHash {
    std::size_t operator()(const QString& text) const noexcept
    {
        return std::hash<std::u16string_view>{}(std::u16string_view(QStringView(text).utf16(), text.size()));
    }
};

// Pictures are few and used over and over (every value of a printed page): read each once. The
// cache is bounded, since pictures may also come from data; past the bound it starts afresh.
constexpr std::size_t kPictureCacheLimit = 256;

std::unordered_map<QString, QVector<Section>, PictureHash>& pictureCache()
{
    // One cache for each thread, so lookups need no lock.
    thread_local std::unordered_map<QString, QVector<Section>, PictureHash> cache;
    return cache;
}

// The reference points into the cache and dies if a later call clears it, so a caller must finish
// with one picture before asking for another.
const QVector<Section>& parsedPicture(const QString& picture)
{
    auto& cache = pictureCache();
    auto it = cache.find(picture);
    if (it == cache.end()) {
        if (cache.size() >= kPictureCacheLimit)
            cache.clear();
        QVector<Section> sections;
        for (const QString& text : pictureSections(picture))
            sections.append(parseSection(text));
        // A key of its own: the picture may be a literal of a module that is unloaded later.
        it = cache.emplace(QString(picture.constData(), picture.size()), std::move(sections)).first;
    }
    return it->second;
}

} // namespace

// Counts the pictures held for the calling thread only.
std::size_t formatPictureCacheSize() { return pictureCache().size(); }

QString formatFloat(const QString& picture, double value)
{
    if (picture.isEmpty())
        return floatToStr(value);
    const QVector<Section>& sections = parsedPicture(picture);
    // An empty section counts as missing, so "0.00;;" shows negatives and zeros with the first
    // section.
    const auto present = [](const Section& s) { return s.hasDigits || !s.prefix.isEmpty(); };
    // Chosen on the exact value: 0.001 under a two-decimal picture still uses the first section
    // although it shows as zero.
    if (value == 0 && sections.size() >= 3 && present(sections.at(2)))
        return applySection(sections.at(2), value);
    // No minus is added here, as the section carries its own marking: -5 under "0.00;(0.00)"
    // appears in parentheses.
    if (value < 0 && sections.size() >= 2 && present(sections.at(1)))
        return applySection(sections.at(1), value);
    QString text = applySection(sections.at(0), value);
    // A negative value that rounds to zero is shown without its sign.
    const bool anyDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != '0'; });
    if (value < 0 && anyDigit)
        text.prepend('-');
    return text;
}

namespace {

// Digits, optionally grouped by three with the thousands separator, optionally a decimal part.
bool isNumberText(QStringView t, QChar decimal, QChar thousands, bool wholeNumber)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    qsizetype digits = 0, group = 0;
    bool grouped = false;
    for (; i < t.size() && t[i] != decimal; ++i) {
        if (t[i] == thousands) {
            // The first group may have one to three digits and each later one exactly three, so
            // with '.' for thousands "1.234.567" passes while "1234.567" and "1..234" fail.
            if (group == 0 || (grouped && group != 3) || (!grouped && group > 3))
                return false;
            grouped = true;
            group = 0;
        } else if (t[i].isDigit() && t[i].unicode() < 128) {
            ++digits;
            ++group;
        } else {
            return false;
        }
    }
    // The last group has no separator after it to trigger the test in the loop, so it is checked
    // here.
    if (grouped && group != 3)
        return false;
    if (i < t.size()) { // the decimal separator
        if (wholeNumber)
            return false;
        // Decimals count as digits too, so "5," and ",5" pass with a decimal comma, while a sign
        // or separator alone fails at the end.
        for (++i; i < t.size(); ++i, ++digits)
            if (!t[i].isDigit() || t[i].unicode() >= 128)
                return false;
    }
    return digits > 0;
}

} // namespace

bool tryStrToFloat(const QString& text, double& value)
{
    const QString t = text.trimmed();
    const QChar dec = formatSettings().decimalSeparator;
    const QChar thou = formatSettings().thousandSeparator;
    if (!isNumberText(t, dec, thou, false))
        return false;
    QString plain = t;
    // Thousands go first: were the decimal turned into a point beforehand, a '.' used for grouping
    // would take it away as well.
    plain.remove(thou).replace(dec, u'.');
    bool ok = false;
    const double d = plain.toDouble(&ok);
    if (ok)
        value = d;
    return ok;
}

bool tryStrToInt(const QString& text, qint64& value)
{
    const QString t = text.trimmed();
    if (!isNumberText(t, formatSettings().decimalSeparator, formatSettings().thousandSeparator, true))
        return false;
    bool ok = false;
    // The text is known to be well formed here, so a failure means the number does not fit in 64
    // bits.
    const qint64 i = QString(t).remove(formatSettings().thousandSeparator).toLongLong(&ok);
    if (ok)
        value = i;
    return ok;
}

QString invalidNumberMessage(const QString& text, bool wholeNumber)
{
    // The sample number is formatted with the settings in force, so the user sees the separators
    // the parser accepts. The texts go through one arg() call, which keeps a "%2" typed by the
    // user from being filled in.
    if (wholeNumber)
        return Catalogue::tr("\"%1\" não é um número inteiro válido. Digite só algarismos, como em %2.")
            .arg(text.trimmed(), formatFloat(QStringLiteral("#,##0"), 1234));
    return Catalogue::tr("\"%1\" não é um número válido. Digite o número com \"%2\" antes dos decimais, como em %3.")
        .arg(text.trimmed(), QString(formatSettings().decimalSeparator), formatFloat(QStringLiteral("#,##0.00"), 1234.5));
}

QString sqlNumber(double value)
{
    // Independent of the workstation settings: the decimal mark is a point, and the digits are the
    // fewest that read back as the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString dateToStr(const QDate& date)
{
    return date.toString(formatSettings().shortDateFormat);
}

QString dateTimeToStr(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    QString text = dateToStr(value.date());
    // Midnight is taken as a date without a time and shown as the date alone.
    if (value.time() != QTime(0, 0))
        text += ' ' + value.time().toString(formatSettings().longTimeFormat);
    return text;
}

bool tryStrToDateTime(const QString& text, QDateTime& value)
{
    const QString t = text.trimmed();
    const QString df = formatSettings().shortDateFormat;
    // The whole text must match a pattern, so the order matters little; a date alone is read as
    // midnight of that day.
    for (const QString& fmt : {df, df + " HH:mm:ss", df + " HH:mm", df + " H:mm:ss", df + " H:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, fmt);
        if (dt.isValid()) {
            value = dt;
            return true;
        }
    }
    return false;
}

bool tryStrToDate(const QString& text, QDate& value)
{
    // Reads day, month and year in that order with slashes, whatever short date pattern is set.
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3)
        return false;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts[i];
        // Day and month take one or two digits, the year two or four, so a three-digit year is
        // refused.
        const bool sizeOk = i < 2 ? (part.size() == 1 || part.size() == 2) : (part.size() == 2 || part.size() == 4);
        bool ok = sizeOk;
        for (QChar c : part)
            ok = ok && c.isDigit() && c.unicode() < 128;
        if (!ok)
            return false;
        numbers[i] = part.toInt();
    }
    int year = numbers[2];
    if (parts[2].size() == 2) {
        const int thisYear = QDate::currentDate().year();
        // A two-digit year first joins the current century, then moves to lie within 49 years
        // before and 50 after this year. In 2040, "95" becomes 2095, passes 2090 and ends as 1995;
        // "90" stays 2090.
        year += thisYear - thisYear % 100;
        if (year > thisYear + 50)
            year -= 100;
        else if (year <= thisYear - 50)
            year += 100;
    }
    const QDate date(year, numbers[1], numbers[0]);
    // Catches days and months that do not exist, such as 31/02, before the caller's value is
    // touched.
    if (!date.isValid())
        return false;
    value = date;
    return true;
}

} // namespace vorne
