#include "drivers/sqlite/OracleFunctions.h"

#include <sqlite3.h>

#include <QString>
#include <cmath>
#include <optional>
#include <vector>

#include "drivers/sqlite/SqliteDateText.h"

namespace vorne::db::sqlite {

namespace {

struct FunctionError {
    QByteArray message;
};

[[noreturn]] void fail(const char* message) { throw FunctionError{QByteArray(message)}; }

// Runs a function body, turning FunctionError into the statement's error.
template <typename Body>
void guarded(sqlite3_context* ctx, Body body)
{
    try {
        body();
    } catch (const FunctionError& e) {
        sqlite3_result_error(ctx, e.message.constData(), int(e.message.size()));
    }
}

QByteArray bytes(sqlite3_value* v)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArray(text, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QByteArray& text)
{
    if (text.isEmpty())
        sqlite3_result_null(ctx); // Oracle has no empty string
    else
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

std::optional<QDateTime> dateValue(sqlite3_value* v)
{
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return std::nullopt;
    QDateTime out;
    if (!SqliteDateText::parse(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v), out, true))
        return std::nullopt;
    return out;
}

// ---- date format models ---------------------------------------------------------------------

struct FormatElement {
    enum Kind { Year4, Year2, RoundYear2, Month, Day, Hour24, Hour12, Minute, Second, Literal } kind;
    QString literal;
    int width() const { return kind == Year4 ? 4 : 2; }
};

std::vector<FormatElement> parseFormat(const QString& format)
{
    static const struct {
        const char* text;
        FormatElement::Kind kind;
    } names[] = {{"YYYY", FormatElement::Year4}, {"RRRR", FormatElement::Year4}, {"HH24", FormatElement::Hour24},
                 {"HH12", FormatElement::Hour12}, {"YY", FormatElement::Year2},  {"RR", FormatElement::RoundYear2},
                 {"MM", FormatElement::Month},    {"DD", FormatElement::Day},     {"HH", FormatElement::Hour12},
                 {"MI", FormatElement::Minute},   {"SS", FormatElement::Second}};
    std::vector<FormatElement> elements;
    const QString upper = format.toUpper();
    qsizetype i = 0;
    while (i < upper.size()) {
        if (upper[i] == u'"') {
            const qsizetype end = upper.indexOf(u'"', i + 1);
            if (end < 0)
                fail("ORA-01821: date format not recognized");
            elements.push_back({FormatElement::Literal, format.mid(i + 1, end - i - 1)});
            i = end + 1;
            continue;
        }
        if (!upper[i].isLetterOrNumber()) {
            elements.push_back({FormatElement::Literal, format.mid(i, 1)});
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& n : names) {
            const QLatin1String name(n.text);
            if (upper.mid(i, name.size()) == name) {
                elements.push_back({n.kind, {}});
                i += name.size();
                found = true;
                break;
            }
        }
        if (!found)
            fail("ORA-01821: date format not recognized");
    }
    return elements;
}

QDateTime parseDate(const QString& input, const QString& format)
{
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool hour12 = false;
    qsizetype pos = 0;
    const QString text = input.trimmed();
    for (const FormatElement& e : parseFormat(format)) {
        if (pos >= text.size())
            break;
        if (e.kind == FormatElement::Literal) {
            if (text[pos].isLetterOrNumber())
                fail("ORA-01861: literal does not match format string");
            ++pos;
            continue;
        }
        int value = 0, count = 0;
        while (count < e.width() && pos < text.size() && text[pos].isDigit()) {
            value = value * 10 + text[pos].digitValue();
            ++pos;
            ++count;
        }
        if (count == 0)
            fail("ORA-01858: a non-numeric character was found where a numeric was expected");
        switch (e.kind) {
        case FormatElement::Year4: year = value; break;
        case FormatElement::Year2: year = 2000 + value; break;
        case FormatElement::RoundYear2: year = value < 50 ? 2000 + value : 1900 + value; break;
        case FormatElement::Month: month = value; break;
        case FormatElement::Day: day = value; break;
        case FormatElement::Hour24: hour = value; break;
        case FormatElement::Hour12: hour = value; hour12 = true; break;
        case FormatElement::Minute: minute = value; break;
        case FormatElement::Second: second = value; break;
        case FormatElement::Literal: break;
        }
    }
    if (pos < text.size())
        fail("ORA-01830: date format picture ends before converting entire input string");
    if (year == 0)
        year = QDate::currentDate().year();
    if (month < 1 || month > 12)
        fail("ORA-01843: not a valid month");
    if (hour12 && (hour < 1 || hour > 12))
        fail("ORA-01849: hour must be between 1 and 12");
    if (hour12)
        hour %= 12; // no AM/PM element: 12 is midnight
    const QDate date(year, month, day);
    if (!date.isValid())
        fail("ORA-01839: date not valid for month specified");
    const QTime time(hour, minute, second);
    if (!time.isValid())
        fail("ORA-01850: hour, minute or second out of range");
    return QDateTime(date, time);
}

QString formatDate(const QDateTime& value, const QString& format)
{
    QString out;
    const QDate d = value.date();
    const QTime t = value.time();
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (const FormatElement& e : parseFormat(format)) {
        switch (e.kind) {
        case FormatElement::Year4: out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')); break;
        case FormatElement::Year2:
        case FormatElement::RoundYear2: out += two(d.year() % 100); break;
        case FormatElement::Month: out += two(d.month()); break;
        case FormatElement::Day: out += two(d.day()); break;
        case FormatElement::Hour24: out += two(t.hour()); break;
        case FormatElement::Hour12: out += two(t.hour() % 12 == 0 ? 12 : t.hour() % 12); break;
        case FormatElement::Minute: out += two(t.minute()); break;
        case FormatElement::Second: out += two(t.second()); break;
        case FormatElement::Literal: out += e.literal; break;
        }
    }
    return out;
}

// ---- numbers --------------------------------------------------------------------------------

std::optional<double> numberValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT: {
        bool ok = false;
        const double d = QString::fromUtf8(bytes(v)).trimmed().toDouble(&ok);
        if (ok)
            return d;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

void resultNumber(sqlite3_context* ctx, double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(ctx, sqlite3_int64(value));
    else
        sqlite3_result_double(ctx, value);
}

// Oracle writes numbers without trailing zeros and without the zero before the point: 0.5 -> ".5".
QByteArray numberText(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return QByteArray::number(qint64(value));
    QByteArray text = QByteArray::number(value, 'f', 15);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.startsWith("0."))
        text.remove(0, 1);
    else if (text.startsWith("-0."))
        text.remove(1, 1);
    return text;
}

// ---- the functions --------------------------------------------------------------------------

void toDate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
            sqlite3_result_null(ctx);
            return;
        }
        if (const auto stored = dateValue(argv[0])) { // already a date (a bound date-time, SYSDATE)
            resultText(ctx, SqliteDateText::format(*stored));
            return;
        }
        const QString format = argc > 1 ? QString::fromUtf8(bytes(argv[1])) : QStringLiteral("DD/MM/YYYY HH24:MI:SS");
        const QString text = QString::fromUtf8(bytes(argv[0]));
        if (text.trimmed().isEmpty()) {
            sqlite3_result_null(ctx);
            return;
        }
        resultText(ctx, SqliteDateText::format(parseDate(text, format)));
    });
}

void toChar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        sqlite3_value* v = argv[0];
        if (sqlite3_value_type(v) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
        if (const auto date = dateValue(v)) {
            const QString format = argc > 1 ? QString::fromUtf8(bytes(argv[1])) : QStringLiteral("DD/MM/YYYY");
            resultText(ctx, formatDate(*date, format).toUtf8());
            return;
        }
        if (argc > 1)
            fail("ORA-01481: number format models are not supported by this database");
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            resultText(ctx, numberText(sqlite3_value_double(v)));
        else
            resultText(ctx, bytes(v));
    });
}

void toNumber(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        sqlite3_value* v = argv[0];
        if (sqlite3_value_type(v) == SQLITE_NULL || (sqlite3_value_type(v) == SQLITE_TEXT && bytes(v).trimmed().isEmpty())) {
            sqlite3_result_null(ctx);
            return;
        }
        const auto number = numberValue(v);
        if (!number)
            fail("ORA-01722: invalid number");
        resultNumber(ctx, *number);
    });
}

void trunc(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        sqlite3_value* v = argv[0];
        if (sqlite3_value_type(v) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
        if (const auto date = dateValue(v)) {
            const QString unit = argc > 1 ? QString::fromUtf8(bytes(argv[1])).trimmed().toUpper() : QStringLiteral("DD");
            QDate day = date->date();
            if (unit == QLatin1String("MM") || unit == QLatin1String("MON") || unit == QLatin1String("MONTH"))
                day = QDate(day.year(), day.month(), 1);
            else if (unit == QLatin1String("YYYY") || unit == QLatin1String("YY") || unit == QLatin1String("YEAR"))
                day = QDate(day.year(), 1, 1);
            else if (unit != QLatin1String("DD") && unit != QLatin1String("DDD") && unit != QLatin1String("J"))
                fail("ORA-01899: bad precision specifier");
            resultText(ctx, SqliteDateText::format(day));
            return;
        }
        const auto number = numberValue(v);
        if (!number)
            fail("ORA-01722: invalid number");
        const int digits = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
        const double scale = std::pow(10.0, digits);
        resultNumber(ctx, std::trunc(*number * scale) / scale);
    });
}

bool decodeMatches(sqlite3_value* a, sqlite3_value* b)
{
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL)
        return ta == tb; // DECODE finds NULL equal to NULL
    if (ta == SQLITE_INTEGER || ta == SQLITE_FLOAT || tb == SQLITE_INTEGER || tb == SQLITE_FLOAT) {
        const auto x = numberValue(a), y = numberValue(b);
        if (x && y)
            return *x == *y;
    }
    return bytes(a) == bytes(b);
}

void decode(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 3) {
        sqlite3_result_error(ctx, "ORA-00938: not enough arguments for function DECODE", -1);
        return;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (decodeMatches(argv[0], argv[i])) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    }
    if (argc % 2 == 0)
        sqlite3_result_value(ctx, argv[argc - 1]);
    else
        sqlite3_result_null(ctx);
}

template <bool Upper>
void changeCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QByteArray text = bytes(argv[0]);
    bool ascii = true;
    for (char c : text)
        ascii = ascii && (static_cast<unsigned char>(c) < 0x80);
    if (ascii)
        text = Upper ? text.toUpper() : text.toLower();
    else
        text = Upper ? QString::fromUtf8(text).toUpper().toUtf8() : QString::fromUtf8(text).toLower().toUtf8();
    resultText(ctx, text);
}

void substr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    const QString text = QString::fromUtf8(bytes(argv[0]));
    const qint64 n = text.size();
    qint64 position = qint64(sqlite3_value_double(argv[1]));
    if (position == 0)
        position = 1;
    const qint64 start = position > 0 ? position - 1 : n + position;
    qint64 count = argc > 2 ? qint64(sqlite3_value_double(argv[2])) : n;
    if (start < 0 || start >= n || count < 1) {
        sqlite3_result_null(ctx);
        return;
    }
    count = std::min(count, n - start);
    resultText(ctx, text.mid(start, count).toUtf8());
}

} // namespace

void OracleFunctions::registerOn(sqlite3* db)
{
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    struct Entry {
        const char* name;
        int args;
        void (*function)(sqlite3_context*, int, sqlite3_value**);
    };
    static const Entry entries[] = {
        {"vorne_to_date", 1, toDate},   {"vorne_to_date", 2, toDate},     {"vorne_to_char", 1, toChar},
        {"vorne_to_char", 2, toChar},   {"vorne_to_number", 1, toNumber}, {"vorne_trunc", 1, trunc},
        {"vorne_trunc", 2, trunc},      {"vorne_decode", -1, decode},     {"upper", 1, changeCase<true>},
        {"lower", 1, changeCase<false>}, {"substr", 2, substr},           {"substr", 3, substr},
    };
    for (const Entry& e : entries)
        sqlite3_create_function_v2(db, e.name, e.args, pure, nullptr, e.function, nullptr, nullptr, nullptr);
}

} // namespace vorne::db::sqlite
