#include "core/FormatSettings.h"

#include <QHash>
#include <QLocale>
#include <QVector>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vorne {

namespace {
FormatSettings makeDefault()
{
    FormatSettings s;
    QLocale locale = QLocale::system();
    s.decimalSeparator = locale.decimalPoint().isEmpty() ? QChar('.') : locale.decimalPoint().at(0);
    s.thousandSeparator = locale.groupSeparator().isEmpty() ? QChar(',') : locale.groupSeparator().at(0);
    if (s.thousandSeparator == s.decimalSeparator)
        s.thousandSeparator = s.decimalSeparator == '.' ? QChar(',') : QChar('.');
    s.shortDateFormat = QStringLiteral("dd/MM/yyyy");
    s.longTimeFormat = QStringLiteral("HH:mm:ss");
    return s;
}
} // namespace

FormatSettings& formatSettings()
{
    static FormatSettings settings = makeDefault();
    return settings;
}

void resetFormatSettingsFromLocale()
{
    const QString date = formatSettings().shortDateFormat;
    formatSettings() = makeDefault();
    formatSettings().shortDateFormat = date;
}

void setShortDateFormat(const QString& classicFormat)
{
    QString qt;
    for (int i = 0; i < classicFormat.size(); ++i) {
        const QChar c = classicFormat.at(i);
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
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    QString text = QString::number(value, 'g', 15);
    if (text.contains('e')) // keep plain notation for ordinary magnitudes
        text = QString::number(value, 'f', 15).remove(QRegularExpression("0+$")).remove(QRegularExpression("\\.$"));
    text.replace('.', formatSettings().decimalSeparator);
    return text;
}

namespace {

// Splits a picture into its ';' sections, ignoring separators inside quotes.
QStringList pictureSections(const QString& picture)
{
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
        sections.last() += c;
    }
    return sections;
}

// A picture section read once: literal text around the digits and the digit rules.
struct Section {
    QString prefix, suffix;
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool thousands = false;
    bool hasDigits = false;
};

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
        } else {
            out += c;
        }
    }
    return out;
}

Section parseSection(const QString& section)
{
    Section out;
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
            lastDigit = i;
        } else if (c == '.' && decimalPos < 0 && firstDigit >= 0) {
            decimalPos = i;
            lastDigit = std::max(lastDigit, i);
        } else if (c == ',' && firstDigit >= 0) {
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
    for (QChar c : intPart)
        if (c == '0')
            ++out.minInt;
    for (QChar c : fracPart) {
        if (c == '0') {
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
    if (!s.hasDigits)
        return s.prefix;
    const QString digits = QString::number(std::fabs(value), 'f', s.maxFrac);
    const int dot = digits.indexOf('.');
    QString ip = dot < 0 ? digits : digits.left(dot);
    QString fp = dot < 0 ? QString() : digits.mid(dot + 1);
    while (fp.size() > s.minFrac && fp.endsWith('0'))
        fp.chop(1);
    if (ip == QLatin1String("0") && s.minInt == 0)
        ip.clear();
    while (ip.size() < s.minInt)
        ip.prepend('0');
    if (s.thousands && ip.size() > 3) {
        QString grouped;
        grouped.reserve(ip.size() + ip.size() / 3);
        for (int i = 0; i < ip.size(); ++i) {
            if (i > 0 && (ip.size() - i) % 3 == 0)
                grouped += formatSettings().thousandSeparator;
            grouped += ip.at(i);
        }
        ip = grouped;
    }
    QString number = s.prefix + ip;
    if (!fp.isEmpty())
        number += formatSettings().decimalSeparator + fp;
    return number + s.suffix;
}

// Pictures are few and used over and over (every value of a printed page): read each once.
const QVector<Section>& parsedPicture(const QString& picture)
{
    thread_local QHash<QString, QVector<Section>> cache;
    auto it = cache.constFind(picture);
    if (it == cache.constEnd()) {
        QVector<Section> sections;
        for (const QString& text : pictureSections(picture))
            sections.append(parseSection(text));
        it = cache.insert(picture, sections);
    }
    return *it;
}

} // namespace

QString formatFloat(const QString& picture, double value)
{
    if (picture.isEmpty())
        return floatToStr(value);
    const QVector<Section>& sections = parsedPicture(picture);
    const auto present = [](const Section& s) { return s.hasDigits || !s.prefix.isEmpty(); };
    if (value == 0 && sections.size() >= 3 && present(sections.at(2)))
        return applySection(sections.at(2), value);
    if (value < 0 && sections.size() >= 2 && present(sections.at(1)))
        return applySection(sections.at(1), value);
    QString text = applySection(sections.at(0), value);
    // A negative value that rounds to zero is shown without its sign.
    const bool anyDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != '0'; });
    if (value < 0 && anyDigit)
        text.prepend('-');
    return text;
}

bool tryStrToFloat(const QString& text, double& value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QChar dec = formatSettings().decimalSeparator;
    const QChar thou = formatSettings().thousandSeparator;
    t.remove(thou);
    t.replace(dec, '.');
    bool ok = false;
    value = t.toDouble(&ok);
    return ok;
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
    if (value.time() != QTime(0, 0))
        text += ' ' + value.time().toString(formatSettings().longTimeFormat);
    return text;
}

bool tryStrToDateTime(const QString& text, QDateTime& value)
{
    const QString t = text.trimmed();
    const QString df = formatSettings().shortDateFormat;
    for (const QString& fmt : {df, df + " HH:mm:ss", df + " HH:mm", df + " H:mm:ss", df + " H:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, fmt);
        if (dt.isValid()) {
            value = dt;
            return true;
        }
    }
    return false;
}

} // namespace vorne
