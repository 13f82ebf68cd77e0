/*
 * Gives a SQLite connection Oracle's SQL functions, its rules for +, - and ||, exact division and
 * a Portuguese sort order. registerOn matches the Oracle function table against the bodies here
 * and registers a callback for each name and argument count. A callback turns its sqlite3_value
 * arguments into Qt or C++ values, computes, and answers through the result helpers, where empty
 * text becomes NULL. Dates travel as text in the form SqliteDateText reads, so several bodies try
 * an argument as a date before taking it as a number or plain text. Failures are thrown with an
 * Oracle message and become SQLite errors in guarded.
 */
#include "drivers/sqlite/OracleFunctions.h"

#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <QtNumeric>
#include <cmath>
#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "drivers/DatabaseError.h"
#include "drivers/oracle/OracleFunctionTable.h"
#include "drivers/sqlite/OracleNumberFormat.h"
#include "drivers/sqlite/SqliteDateText.h"

namespace vorne::db::sqlite {

namespace {

// Thrown by fail and caught in guarded; the message already holds the ORA code and goes to SQLite
// unchanged.
struct FunctionError {
    QByteArray message;
};

// Being noreturn, it can end a branch or a non-void function without a dummy return value, as in
// operatorOf.
[[noreturn]] void fail(const char* message) { throw FunctionError{QByteArray(message)}; }

// Runs a function body, turning FunctionError into the statement's error.
template <typename Body>
void guarded(sqlite3_context* ctx, Body body)
{
    // SQLite calls these functions from C code, which a C++ exception must not cross. A body that
    // may reach fail, or a helper that throws DatabaseError, therefore has to run in here. Other
    // exception types are not caught.
    try {
        body();
    } catch (const FunctionError& e) {
        // The length is passed explicitly, and SQLite makes its own copy of the message, so the
        // exception object may go away afterwards.
        sqlite3_result_error(ctx, e.message.constData(), int(e.message.size()));
    } catch (const DatabaseError& e) {
        const QByteArray message = e.message().toUtf8();
        sqlite3_result_error(ctx, message.constData(), int(message.size()));
    }
}

QByteArray bytes(sqlite3_value* v)
{
    // sqlite3_value_text has to come before sqlite3_value_bytes: it may convert the value to UTF-8
    // text, and the byte count must be that of the converted text. A number therefore arrives as
    // its decimal text, and NULL as an empty array.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArray(text, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QByteArray& text)
{
    // Text results pass through here so that '' turns into NULL in one place. SQLITE_TRANSIENT
    // makes SQLite copy the bytes, since the array usually dies when the callback returns.
    if (text.isEmpty())
        sqlite3_result_null(ctx); // Oracle has no empty string
    else
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

std::optional<QDateTime> dateValue(sqlite3_value* v)
{
    // A number is never taken for a date: only a TEXT value that SqliteDateText can parse counts
    // as one. nullopt means "not a date" and is no error here; requiredDate is the variant that
    // refuses.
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
    // Filled for Literal elements alone; formatDate writes it out as it stands.
    QString literal;
    // The largest number of digits parseDate takes for the element. Fewer are accepted, so
    // "1/2/2024" fits DD/MM/YYYY.
    int width() const { return kind == Year4 ? 4 : 2; }
};

std::vector<FormatElement> parseFormat(const QString& format)
{
    // The first name that matches wins, so a longer name must stand before its own prefix: YYYY
    // before YY, and HH24 and HH12 before HH. With HH first, "HH24" would be read as an hour
    // followed by an unknown "24".
    static const struct {
        const char* text;
        FormatElement::Kind kind;
    } names[] = {{"YYYY", FormatElement::Year4}, {"RRRR", FormatElement::Year4}, {"HH24", FormatElement::Hour24},
                 {"HH12", FormatElement::Hour12}, {"YY", FormatElement::Year2},  {"RR", FormatElement::RoundYear2},
                 {"MM", FormatElement::Month},    {"DD", FormatElement::Day},     {"HH", FormatElement::Hour12},
                 {"MI", FormatElement::Minute},   {"SS", FormatElement::Second}};
    std::vector<FormatElement> elements;
    // Element names are matched without regard to case, while literals are cut from the original
    // format so that quoted text keeps its case.
    const QString upper = format.toUpper();
    qsizetype i = 0;
    while (i < upper.size()) {
        // Quoted text is one literal without its quotes; a quote that is never closed makes the
        // format invalid.
        if (upper[i] == u'"') {
            const qsizetype end = upper.indexOf(u'"', i + 1);
            if (end < 0)
                fail("ORA-01821: date format not recognized");
            elements.push_back({FormatElement::Literal, format.mid(i + 1, end - i - 1)});
            i = end + 1;
            continue;
        }
        // Punctuation and blanks each become a literal of one character, so DD/MM/YYYY gives five
        // elements: day, "/", month, "/", year.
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
    // These defaults stand for elements that the format lacks or that the input ends before
    // reaching. Year 0 is a marker, replaced by the current year further down: "15/03" read with
    // DD/MM/YYYY is 15 March of this year.
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool hour12 = false;
    qsizetype pos = 0;
    const QString text = input.trimmed();
    for (const FormatElement& e : parseFormat(format)) {
        // Input may be shorter than the format: the remaining elements keep their defaults.
        if (pos >= text.size())
            break;
        if (e.kind == FormatElement::Literal) {
            // The separator need not be the one in the format, as long as it is neither a letter
            // nor a digit: "01-02-2024" is accepted for DD/MM/YYYY.
            if (text[pos].isLetterOrNumber())
                fail("ORA-01861: literal does not match format string");
            ++pos;
            continue;
        }
        int value = 0, count = 0;
        // Reading stops at the element's width, which lets formats without separators work:
        // "01022024" with DDMMYYYY splits into 01, 02 and 2024.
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
        // RR puts 00 to 49 in the 2000s and 50 to 99 in the 1900s: 49 is 2049 and 50 is 1950. YY
        // above adds 2000 in every case.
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
    // Input left over after the last element is an error and is not dropped. Blanks at the end do
    // not count, because the text was trimmed first.
    if (pos < text.size())
        fail("ORA-01830: date format picture ends before converting entire input string");
    if (year == 0)
        year = QDate::currentDate().year();
    // The month is checked on its own first, so that a bad month gets its own message and the
    // QDate check below is left with the day.
    if (month < 1 || month > 12)
        fail("ORA-01843: not a valid month");
    if (hour12 && (hour < 1 || hour > 12))
        fail("ORA-01849: hour must be between 1 and 12");
    if (hour12)
        hour %= 12; // no AM/PM element: 12 is midnight
    // QDate knows the length of each month, so 30/02 is refused here, and 29/02 passes in leap
    // years alone.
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
    // Uses the same parser as parseDate, so both directions accept the same elements and refuse an
    // unknown one with the same error.
    for (const FormatElement& e : parseFormat(format)) {
        switch (e.kind) {
        case FormatElement::Year4: out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')); break;
        case FormatElement::Year2:
        // Both two-digit years write the last two digits, so 1998 and 2098 both give "98"; the
        // century rule matters in parsing only.
        case FormatElement::RoundYear2: out += two(d.year() % 100); break;
        case FormatElement::Month: out += two(d.month()); break;
        case FormatElement::Day: out += two(d.day()); break;
        case FormatElement::Hour24: out += two(t.hour()); break;
        // The twelve-hour clock has no zero: hour 0 and hour 12 both give "12", and 13 gives "01".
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
    // Numbers come back as double, and text counts when the whole of it, blanks around it aside,
    // is a number with a decimal point. NULL, blobs and other text give nullopt, and the caller
    // decides whether that is an error.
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
    // Below 9.0e15 a double holds each whole number exactly, so the conversion to integer loses
    // nothing. Returning 3 instead of 3.0 matters when SQLite later shows the value as text.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        sqlite3_result_int64(ctx, sqlite3_int64(value));
    else
        sqlite3_result_double(ctx, value);
}

// Oracle writes numbers without trailing zeros and without the zero before the point: 0.5 -> ".5".
QByteArray numberText(double value)
{
    // Whole numbers are written through qint64 and so have no decimal point; the trimming of zeros
    // below must not see them, or 100 would shrink to 1.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return QByteArray::number(qint64(value));
    // Fifteen decimals hide the noise of binary fractions: 0.1 + 0.2 is printed as
    // 0.300000000000000 and ends up as ".3".
    QByteArray text = QByteArray::number(value, 'f', 15);
    while (text.endsWith('0'))
        text.chop(1);
    // The zero to drop is at index 0, or at index 1 behind a minus sign: "-0.25" becomes "-.25".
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
        // A NULL format makes the result NULL too, even when the value already is a date.
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
            sqlite3_result_null(ctx);
            return;
        }
        // This comes before the format is looked at: a value in the stored date form is returned
        // as a date whatever format was given.
        if (const auto stored = dateValue(argv[0])) { // already a date (a bound date-time, SYSDATE)
            resultText(ctx, SqliteDateText::format(*stored));
            return;
        }
        const QString format = argc > 1 ? QString::fromUtf8(bytes(argv[1])) : QStringLiteral("DD/MM/YYYY HH24:MI:SS");
        const QString text = QString::fromUtf8(bytes(argv[0]));
        // Blank text gives NULL. Without this test parseDate would read no element at all and
        // return 1 January of the current year.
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
        // The date test has to come before the number and text branches, because a date is TEXT to
        // SQLite and would otherwise be returned in its stored form.
        if (const auto date = dateValue(v)) {
            const QString format = argc > 1 ? QString::fromUtf8(bytes(argv[1])) : QStringLiteral("DD/MM/YYYY");
            resultText(ctx, formatDate(*date, format).toUtf8());
            return;
        }
        const int type = sqlite3_value_type(v);
        if (argc > 1) {
            // Here the value is no date, so the second argument is a number format, and NULL in it
            // gives NULL.
            if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
                sqlite3_result_null(ctx);
                return;
            }
            // Text that holds a number is accepted as well and formatted like one; other text is
            // refused.
            const auto number = numberValue(v);
            if (!number)
                fail("ORA-01722: invalid number");
            resultText(ctx, OracleNumberFormat::format(*number, QString::fromUtf8(bytes(argv[1]))).toUtf8());
            return;
        }
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            resultText(ctx, numberText(sqlite3_value_double(v)));
        else
            resultText(ctx, bytes(v));
    });
}

void toNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        sqlite3_value* v = argv[0];
        // Blank text is treated as NULL, as an empty string is in Oracle, and not as an invalid
        // number.
        if (sqlite3_value_type(v) == SQLITE_NULL || (sqlite3_value_type(v) == SQLITE_TEXT && bytes(v).trimmed().isEmpty())
            || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL)) {
            sqlite3_result_null(ctx);
            return;
        }
        // The format describes how text is written, so it applies to text alone. A value that
        // already is a number skips it and is returned as it is.
        if (argc > 1 && sqlite3_value_type(v) == SQLITE_TEXT) {
            resultNumber(ctx, OracleNumberFormat::parse(QString::fromUtf8(bytes(v)), QString::fromUtf8(bytes(argv[1]))));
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
        // A date is cut to the start of its day, month or year. Handing a QDate, without a time,
        // to SqliteDateText::format is what drops the time of day.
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
        // The scale moves the wanted digit next to the point: 2.57 with one digit becomes 25.7,
        // then 25, then 2.5. Negative digits work to the left of the point: 1234 with -2 becomes
        // 12.34, then 12, then 1200. Negative values are cut towards zero.
        const double scale = std::pow(10.0, digits);
        resultNumber(ctx, std::trunc(*number * scale) / scale);
    });
}

bool decodeMatches(sqlite3_value* a, sqlite3_value* b)
{
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL)
        return ta == tb; // DECODE finds NULL equal to NULL
    // One numeric side is enough to compare as numbers, so 1 matches '1.0'. Two texts are compared
    // byte by byte, so '1' and '1.0' differ; so is a number against text that is not numeric.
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
    // Arguments after the first come in pairs of value and result, and the first match wins. The
    // test on i + 1 keeps a lone last argument, the default, from being taken for a value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (decodeMatches(argv[0], argv[i])) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    }
    // An even count means that a default is present: DECODE(x, 1, 'a', 'b') has four arguments and
    // falls back to the last one. Without a default the answer is NULL.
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
    // Pure ASCII text is converted byte by byte, which spares decoding it to UTF-16 and back.
    // Accented letters take several bytes in UTF-8 and need the QString route.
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
    // Position 0 means the same as 1.
    if (position == 0)
        position = 1;
    // A negative position counts from the end: with 'ABCDE' and -2, n is 5 and start is 3, so the
    // result is 'DE'. When it reaches back beyond the first character, start is negative and the
    // result is NULL.
    const qint64 start = position > 0 ? position - 1 : n + position;
    qint64 count = argc > 2 ? qint64(sqlite3_value_double(argv[2])) : n;
    if (start < 0 || start >= n || count < 1) {
        sqlite3_result_null(ctx);
        return;
    }
    // A length beyond the end is cut to what is left; when no length is given, n stands in for it
    // and is cut the same way.
    count = std::min(count, n - start);
    resultText(ctx, text.mid(start, count).toUtf8());
}

// ---- date arithmetic, concatenation and the other Oracle functions ---------------------------

bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

double requiredNumber(sqlite3_value* v)
{
    const auto number = numberValue(v);
    if (!number)
        fail("ORA-01722: invalid number");
    return *number;
}

void resultDate(sqlite3_context* ctx, const QDateTime& value) { resultText(ctx, SqliteDateText::format(value)); }

// Rounding to whole seconds makes up for fractions a double cannot hold: one hour written as 1/24
// of a day comes out as exactly 3600 seconds.
QDateTime plusDays(const QDateTime& date, double days) { return date.addSecs(qint64(std::llround(days * 86400.0))); }

// ---- +, - and || ------------------------------------------------------------------------------
// An operand, or the value so far of a chain of them, as the engine holds values.
struct Operand {
    // SQLite's type code, which tells which of the fields below holds the value. The default makes
    // an Operand created with {} a NULL.
    int type = SQLITE_NULL;
    qint64 integer = 0;
    double real = 0;
    QByteArray text;       // SQLITE_TEXT and SQLITE_BLOB
    // Without this mark, pieces joined by || that happen to look like a stored date would be
    // treated as one by the next step. It belongs to the running value of a chain: operands read
    // from arguments or from packed steps do not carry it.
    bool written = false;  // text made by || itself: never read back as a date
};

Operand operandOf(sqlite3_value* v)
{
    Operand o;
    o.type = sqlite3_value_type(v);
    if (o.type == SQLITE_INTEGER)
        o.integer = sqlite3_value_int64(v);
    else if (o.type == SQLITE_FLOAT)
        o.real = sqlite3_value_double(v);
    else if (o.type != SQLITE_NULL)
        o.text = o.type == SQLITE_BLOB ? QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v))
                                       : bytes(v);
    return o;
}

Operand integerOperand(qint64 value)
{
    Operand o;
    o.type = SQLITE_INTEGER;
    o.integer = value;
    return o;
}

// A whole number as an integer, as resultNumber writes it.
Operand numberOperand(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return integerOperand(qint64(value));
    Operand o;
    o.type = SQLITE_FLOAT;
    o.real = value;
    return o;
}

Operand textOperand(QByteArray text, bool written)
{
    Operand o;
    // Empty text leaves the operand NULL, and unmarked even if `written` was asked for, so the
    // next || starts afresh through the slower branch of concatenated.
    if (!text.isEmpty()) { // Oracle has no empty string
        o.type = SQLITE_TEXT;
        o.text = std::move(text);
        o.written = written;
    }
    return o;
}

std::optional<QDateTime> dateOf(const Operand& o)
{
    QDateTime out;
    // Text made by || is refused before any parsing; see Operand::written.
    if (o.type != SQLITE_TEXT || o.written || !SqliteDateText::parse(o.text.constData(), int(o.text.size()), out, true))
        return std::nullopt;
    return out;
}

double requiredNumber(const Operand& o)
{
    if (o.type == SQLITE_INTEGER)
        return double(o.integer);
    if (o.type == SQLITE_FLOAT)
        return o.real;
    bool ok = false;
    const double d = QString::fromUtf8(o.text).trimmed().toDouble(&ok);
    // Blobs and NULL are refused along with text that is no number; plus and minus sort out NULL
    // before calling.
    if (o.type != SQLITE_TEXT || !ok)
        fail("ORA-01722: invalid number");
    return d;
}

QByteArray concatText(const Operand& o)
{
    switch (o.type) {
    case SQLITE_NULL:
        // NULL adds nothing to a concatenation, unlike in + and -, where it makes the whole result
        // NULL.
        return {};
    case SQLITE_INTEGER:
        return numberText(double(o.integer));
    case SQLITE_FLOAT:
        return numberText(o.real);
    default:
        // a date as TO_CHAR writes it without a format
        if (const auto date = dateOf(o))
            return formatDate(*date, QStringLiteral("DD/MM/YYYY")).toUtf8();
        return o.text;
    }
}

QByteArray concatText(sqlite3_value* v) { return concatText(operandOf(v)); }

// ---- searches and title sorts ------------------------------------------------------------------

// What searches compare: the text in lower case without accents ("Cobrança" -> "cobranca").
QString semCasoNemAcento(const QString& text)
{
    // Form D splits a letter from its accent: "ç" becomes "c" and a combining cedilla. Dropping
    // the non-spacing marks afterwards leaves the plain letter.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toLower();
}

// TEXTO_BUSCA(x): x (a number or date as || writes it) for a search; NULL stays NULL.
void textoBusca(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    resultText(ctx, semCasoNemAcento(QString::fromUtf8(concatText(argv[0]))).toUtf8());
}

// What semCasoNemAcento makes of each code point below U+0100 (one character), -1 where it makes
// something else. Built from that function, so the fast path below cannot differ from it.
const std::array<int, 256>& latin1Keys()
{
    // Computed once, at the first comparison; later calls use the finished table.
    static const std::array<int, 256> keys = [] {
        std::array<int, 256> k{};
        for (int c = 0; c < 256; ++c) {
            const QString folded = semCasoNemAcento(QString(QChar(c)));
            // For "Ç", code point 199, the entry is 99, the code of "c". An entry of -1 sends the
            // comparison to the slow path.
            k[size_t(c)] = folded.size() == 1 && folded[0].unicode() < 256 ? folded[0].unicode() : -1;
        }
        return k;
    }();
    return keys;
}

// The next code point of UTF-8 text when it is below U+0100, else -1.
int nextLatin1(const unsigned char*& p, const unsigned char* end)
{
    // Reads *p unchecked, so the caller must make sure that p is before end. On success p moves
    // past the character; on -1 it stays where it was, so the caller has to stop there.
    if (*p < 0x80)
        return *p++;
    if ((*p == 0xC2 || *p == 0xC3) && p + 1 < end && (p[1] & 0xC0) == 0x80) {
        // "ç" is C3 A7 in UTF-8: 3 shifted left by six is 192, plus 27 hexadecimal, which is 39,
        // gives 231, its code point.
        const int c = ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        p += 2;
        return c;
    }
    return -1;
}

// The order of two texts of code points below U+0100 (nearly every text of a Brazilian ERP),
// without building strings: std::nullopt when either holds another code point.
std::optional<int> portuguesLatin1(int lengthA, const unsigned char* a, int lengthB, const unsigned char* b)
{
    const std::array<int, 256>& keys = latin1Keys();
    const unsigned char *pa = a, *ea = a + lengthA, *pb = b, *eb = b + lengthB;
    const auto restIsLatin1 = [&](const unsigned char* p, const unsigned char* end) {
        while (p < end) {
            const int c = nextLatin1(p, end);
            if (c < 0 || keys[size_t(c)] < 0)
                return false;
        }
        return true;
    };
    for (;;) {
        if (pa == ea || pb == eb) {
            // The rest of the longer text still has to be checked: a code point above U+00FF may
            // fold to nothing, as a combining accent does, so the text is not necessarily the
            // longer one once folded. Such cases are left to the slow path.
            if (!restIsLatin1(pa, ea) || !restIsLatin1(pb, eb))
                return std::nullopt;
            // With equal keys so far, the text that ends first sorts first.
            if (pa != ea || pb != eb)
                return pa == ea ? -1 : 1;
            break; // the same without case and accents: as written, in code point order
        }
        const int ca = nextLatin1(pa, ea), cb = nextLatin1(pb, eb);
        if (ca < 0 || cb < 0 || keys[size_t(ca)] < 0 || keys[size_t(cb)] < 0)
            return std::nullopt;
        // The first differing key decides at once, without looking at what follows; later
        // characters cannot change the order.
        if (keys[size_t(ca)] != keys[size_t(cb)])
            return keys[size_t(ca)] < keys[size_t(cb)] ? -1 : 1;
    }
    // UTF-8 bytes sort as their code points do, so memcmp gives the order as written: "a" (61)
    // comes before "á" (C3 A1).
    const int order = std::memcmp(a, b, size_t(std::min(lengthA, lengthB)));
    return order != 0 ? (order < 0 ? -1 : 1) : lengthA == lengthB ? 0 : lengthA < lengthB ? -1 : 1;
}

// COLLATE PORTUGUES: letters first without case or accents ("À Vista" among the A's), then as
// written, so that equal-looking texts still have a fixed order.
int portugues(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    // A sort may compare some pairs by the fast path and others by the slow one below, so both
    // have to follow the same order. A change to one needs the matching change in the other.
    if (const auto fast = portuguesLatin1(lengthA, static_cast<const unsigned char*>(a), lengthB,
                                          static_cast<const unsigned char*>(b)))
        return *fast;
    const QString ta = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString tb = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    const int primary = semCasoNemAcento(ta).compare(semCasoNemAcento(tb));
    // The second comparison runs on the unfolded texts, so 0 is returned only for texts that are
    // equal as written.
    const int order = primary != 0 ? primary : ta.compare(tb);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

Operand dateOperand(const QDateTime& date, double days)
{
    // Left unmarked, so the next step of the chain still sees a date: in SYSDATE + 1 - 2 the 2 is
    // subtracted from a date.
    return textOperand(SqliteDateText::format(plusDays(date, days)), false);
}

// date + days, days + date, number + number (Oracle has no date + date).
Operand plus(const Operand& a, const Operand& b)
{
    // Any NULL gives NULL, before types are looked at, so a date plus NULL is no error.
    if (a.type == SQLITE_NULL || b.type == SQLITE_NULL)
        return {};
    const auto da = dateOf(a), db = dateOf(b);
    if (da && db)
        fail("ORA-00975: date + date not allowed");
    // Exactly one operand is a date here, and the other must be a number of days.
    if (da || db)
        return dateOperand(da ? *da : *db, requiredNumber(da ? b : a));
    // Adding as integers keeps results a double would round: 9007199254740992 + 1 stays exact. On
    // overflow the sum is made again in double below.
    if (qint64 sum = 0; a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER && !qAddOverflow(a.integer, b.integer, &sum))
        return integerOperand(sum);
    return numberOperand(requiredNumber(a) + requiredNumber(b));
}

// date - days, date - date (days between them, with the fraction of the time of day), number - number.
Operand minus(const Operand& a, const Operand& b)
{
    if (a.type == SQLITE_NULL || b.type == SQLITE_NULL)
        return {};
    const auto da = dateOf(a), db = dateOf(b);
    // secsTo runs from b to a, so a later a gives a positive result: 2 March 12:00 minus 1 March
    // 00:00 is 129600 seconds, or 1.5 days.
    if (da && db)
        return numberOperand(double(db->secsTo(*da)) / 86400.0);
    // Only b is a date at this point, and a number minus a date has no meaning.
    if (db)
        fail("ORA-00932: inconsistent datatypes: expected NUMBER got DATE");
    if (da)
        return dateOperand(*da, -requiredNumber(b));
    if (qint64 difference = 0;
        a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER && !qSubOverflow(a.integer, b.integer, &difference))
        return integerOperand(difference);
    return numberOperand(requiredNumber(a) - requiredNumber(b));
}

// Oracle's ||: a NULL operand counts as empty text; the result is NULL only when empty. Text a ||
// wrote grows in place, so a long chain stays linear.
Operand concatenated(Operand a, const Operand& b)
{
    // A marked value is certain to be text, so the new piece can be appended directly. It stays
    // marked, and a later + or - can still read it as a number: '1' || '2' + 3 gives 15 when
    // applied left to right.
    if (a.written) {
        a.text += concatText(b);
        return a;
    }
    return textOperand(concatText(a) + concatText(b), true);
}

void result(sqlite3_context* ctx, const Operand& o)
{
    switch (o.type) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        break;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, o.integer);
        break;
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, o.real);
        break;
    case SQLITE_BLOB:
        sqlite3_result_blob(ctx, o.text.constData(), int(o.text.size()), SQLITE_TRANSIENT);
        break;
    default:
        resultText(ctx, o.text);
    }
}

// A chain a op b op c ... of one level is written flat, whatever its length, as
// VORNE_CHAIN(a, step, step, ...): a step is the operator's text ('+', '-', '||') followed by its
// operand, or a VORNE_STEPS(step, ...) holding many (the engine takes at most 127 arguments a call,
// so long chains are trees of VORNE_STEPS a few levels deep). VORNE_STEPS packs its steps into
// a blob read back by VORNE_CHAIN, which applies them left to right.
constexpr char kStepsMark[] = "VORNE_STEPS1";
// Leaves out the terminating NUL of the literal, so the mark takes 12 bytes at the start of the
// blob.
constexpr int kStepsMarkLength = sizeof(kStepsMark) - 1;

bool isSteps(sqlite3_value* v)
{
    // The mark tells packed steps from an ordinary blob. forEachStep asks this only where a step
    // begins, so a blob that follows an operator is taken as its operand.
    return sqlite3_value_type(v) == SQLITE_BLOB && sqlite3_value_bytes(v) >= kStepsMarkLength
           && std::memcmp(sqlite3_value_blob(v), kStepsMark, kStepsMarkLength) == 0;
}

void packStep(QByteArray& out, char op, const Operand& o)
{
    // A packed step is one byte for the operator, one for the type, then the value: eight bytes
    // for a number, a four-byte length and the bytes for text or a blob, nothing for NULL. So '+'
    // with 5 takes 10 bytes and '||' with 'ab' takes 8. forEachStep reads this layout and must
    // change together with it.
    out.append(op).append(char(o.type));
    if (o.type == SQLITE_INTEGER)
        out.append(reinterpret_cast<const char*>(&o.integer), sizeof o.integer);
    else if (o.type == SQLITE_FLOAT)
        out.append(reinterpret_cast<const char*>(&o.real), sizeof o.real);
    else if (o.type != SQLITE_NULL) {
        const qint32 size = qint32(o.text.size());
        out.append(reinterpret_cast<const char*>(&size), sizeof size).append(o.text);
    }
}

char operatorOf(sqlite3_value* v)
{
    const QByteArray op = sqlite3_value_type(v) == SQLITE_TEXT ? bytes(v) : QByteArray();
    if (op == "+" || op == "-")
        return op[0];
    // Shortened to one character because a packed step has one byte for its operator.
    if (op == "||")
        return '|';
    fail("ORA-00907: invalid arithmetic chain");
}

// Calls `step(op, operand)` for each step of argv[from, argc), unpacking VORNE_STEPS blobs.
template <typename Step>
void forEachStep(int from, int argc, sqlite3_value** argv, Step step)
{
    for (int i = from; i < argc;) {
        if (!isSteps(argv[i])) {
            // An operator as the last argument has no operand, which makes the chain malformed.
            if (i + 1 >= argc)
                fail("ORA-00907: invalid arithmetic chain");
            step(operatorOf(argv[i]), operandOf(argv[i + 1]));
            i += 2;
            continue;
        }
        const auto* p = static_cast<const char*>(sqlite3_value_blob(argv[i])) + kStepsMarkLength;
        const auto* end = static_cast<const char*>(sqlite3_value_blob(argv[i])) + sqlite3_value_bytes(argv[i]);
        auto take = [&](void* into, size_t size) {
            // Each read is checked against the bytes left, so a blob cut short ends in an error
            // and not in a read beyond its end.
            if (size_t(end - p) < size)
                fail("ORA-00907: invalid arithmetic chain");
            // Values lie in the blob without alignment, so they are copied out and not read
            // through a cast pointer.
            std::memcpy(into, p, size);
            p += size;
        };
        while (p < end) {
            char head[2];
            take(head, 2);
            Operand o;
            o.type = head[1];
            if (o.type == SQLITE_INTEGER)
                take(&o.integer, sizeof o.integer);
            else if (o.type == SQLITE_FLOAT)
                take(&o.real, sizeof o.real);
            else if (o.type != SQLITE_NULL) {
                qint32 size = 0;
                take(&size, sizeof size);
                // The length comes from the blob itself: a negative one, or one larger than what
                // is left, is refused before the text is taken.
                if (size < 0 || end - p < size)
                    fail("ORA-00907: invalid arithmetic chain");
                o.text = QByteArray(p, size);
                p += size;
            }
            step(head[0], o);
        }
        ++i;
    }
}

void steps(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        QByteArray packed(kStepsMark, kStepsMarkLength);
        // Packed blobs among the arguments are opened and their steps written again one by one, so
        // the result is one flat list however deep the tree of calls was.
        forEachStep(0, argc, argv, [&](char op, const Operand& o) { packStep(packed, op, o); });
        sqlite3_result_blob(ctx, packed.constData(), int(packed.size()), SQLITE_TRANSIENT);
    });
}

void chain(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        Operand value = operandOf(argv[0]);
        forEachStep(1, argc, argv, [&](char op, const Operand& o) {
            // Each step works on the result of the one before: 10, '-', 3, '+', 2 goes from 10 to
            // 7 to 9. The move into concatenated lets the text grow in its own buffer; a copy at
            // each step would make long chains slow.
            value = op == '+' ? plus(value, o) : op == '-' ? minus(value, o) : concatenated(std::move(value), o);
        });
        result(ctx, value);
    });
}

void divide(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        // NULL is tested before zero, so NULL divided by 0 is NULL and no error.
        if (anyNull(argc, argv)) {
            sqlite3_result_null(ctx);
            return;
        }
        const double divisor = requiredNumber(argv[1]);
        if (divisor == 0)
            fail("ORA-01476: divisor is equal to zero");
        // Dividing as double avoids SQLite's integer division: 7 / 2 is 3.5 and not 3, while 6 / 2
        // still comes back as the integer 3.
        resultNumber(ctx, requiredNumber(argv[0]) / divisor);
    });
}

std::optional<QDateTime> requiredDate(sqlite3_value* v)
{
    // nullopt stands for NULL alone, since a value that is no date throws. Callers can therefore
    // answer NULL whenever they get nothing back.
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return std::nullopt;
    const auto date = dateValue(v);
    if (!date)
        fail("ORA-01858: a non-numeric character was found where a numeric was expected");
    return date;
}

bool isLastDay(QDate d) { return d.day() == d.daysInMonth(); }

void addMonths(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        const auto date = requiredDate(argv[0]);
        if (!date || anyNull(argc, argv)) {
            sqlite3_result_null(ctx);
            return;
        }
        const QDate d = date->date();
        // A fraction of a month is dropped, so 1.9 moves by one. QDate::addMonths shortens the day
        // when the target month lacks it: 30 January 2024 plus 1 is 29 February.
        QDate moved = d.addMonths(int(std::trunc(requiredNumber(argv[1]))));
        // Applies even when the day would fit: 29 February 2024 plus 1 gives 31 March and not 29
        // March. The time of day is kept.
        if (isLastDay(d)) // the last day of a month goes to the last day of the other month
            moved = QDate(moved.year(), moved.month(), moved.daysInMonth());
        resultDate(ctx, QDateTime(moved, date->time()));
    });
}

void lastDay(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        const auto date = requiredDate(argv[0]);
        if (!date) {
            sqlite3_result_null(ctx);
            return;
        }
        const QDate d = date->date();
        // Only the day changes; the time of day is carried over.
        resultDate(ctx, QDateTime(QDate(d.year(), d.month(), d.daysInMonth()), date->time()));
    });
}

void monthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        const auto a = requiredDate(argv[0]), b = requiredDate(argv[1]);
        if (!a || !b) {
            sqlite3_result_null(ctx);
            return;
        }
        const QDate x = a->date(), y = b->date();
        const double months = (x.year() - y.year()) * 12 + (x.month() - y.month());
        // On the same day of the month, or when both are last days, the result is whole and the
        // time of day is ignored: 31 March and 29 February 2024 are 1 month apart.
        if (x.day() == y.day() || (isLastDay(x) && isLastDay(y))) {
            resultNumber(ctx, months);
            return;
        }
        // Oracle counts the rest in 31-day months, the time of day included.
        const double rest = (x.day() + a->time().msecsSinceStartOfDay() / 86400000.0)
                            - (y.day() + b->time().msecsSinceStartOfDay() / 86400000.0);
        // The rest may be negative. At midnight, 15 March against 10 February gives 1 + 5/31,
        // about 1.161, and 10 March against 15 February gives 1 - 5/31, about 0.839.
        resultNumber(ctx, months + rest / 31.0);
    });
}

void nvl2(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[2] : argv[1]);
}

// Numbers and dates become text as || writes them, so text functions given a date work on its
// DD/MM/YYYY form.
QString textOf(sqlite3_value* v) { return QString::fromUtf8(concatText(v)); }

// INSTR(text, sought [, position [, occurrence]]): a negative position searches backwards from
// that many characters before the end.
void instr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        if (anyNull(argc, argv)) {
            sqlite3_result_null(ctx);
            return;
        }
        const QString text = textOf(argv[0]), sought = textOf(argv[1]);
        const qint64 position = argc > 2 ? qint64(std::trunc(requiredNumber(argv[2]))) : 1;
        const qint64 occurrence = argc > 3 ? qint64(std::trunc(requiredNumber(argv[3]))) : 1;
        if (occurrence < 1)
            fail("ORA-01428: argument is out of range");
        qsizetype found = -1;
        if (position > 0) {
            qsizetype from = position - 1;
            for (qint64 k = 0; k < occurrence; ++k) {
                found = text.indexOf(sought, from);
                if (found < 0)
                    break;
                // The next search starts one character further on and not after the match, so
                // matches may overlap: the second 'AA' in 'AAAA' is at 2.
                from = found + 1;
            }
        } else if (position < 0) {
            // Position -1 is the last character: in 'ABCABC' the search for 'B' starts at index 5,
            // finds index 4, and the answer is 5.
            qsizetype from = text.size() + position;
            for (qint64 k = 0; k < occurrence && from >= 0; ++k) {
                found = text.lastIndexOf(sought, from);
                if (found < 0)
                    break;
                from = found - 1;
            }
        }
        // Positions count from 1, and 0 means not found. Position 0 runs neither search and so
        // gives 0 as well.
        sqlite3_result_int64(ctx, found < 0 ? 0 : found + 1);
    });
}

template <bool Left>
void pad(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        if (anyNull(argc, argv)) {
            sqlite3_result_null(ctx);
            return;
        }
        const QString text = textOf(argv[0]);
        const qint64 width = qint64(std::trunc(requiredNumber(argv[1])));
        const QString filler = argc > 2 ? textOf(argv[2]) : QStringLiteral(" ");
        // An empty filler has to be turned away here, or the filling loop below would never end.
        if (width < 1 || filler.isEmpty()) {
            sqlite3_result_null(ctx);
            return;
        }
        // Text that is too long is cut on the right for both LPAD and RPAD: '12345' at width 3
        // gives '123'.
        if (text.size() >= width) {
            resultText(ctx, text.left(width).toUtf8());
            return;
        }
        QString fill;
        while (fill.size() < width - text.size())
            fill += filler;
        // The last copy of the filler may be cut: '7' padded on the left to 4 with 'ab' builds
        // 'abab', keeps 'aba' and gives 'aba7'.
        fill.truncate(width - text.size());
        resultText(ctx, (Left ? fill + text : text + fill).toUtf8());
    });
}

// ROUND(number [, digits]) half away from zero; ROUND(date) to the nearest day.
void round(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    guarded(ctx, [&] {
        if (anyNull(argc, argv)) {
            sqlite3_result_null(ctx);
            return;
        }
        if (const auto date = dateValue(argv[0])) {
            if (argc > 1 && QString::fromUtf8(bytes(argv[1])).trimmed().toUpper() != QLatin1String("DD"))
                fail("ORA-01899: bad precision specifier");
            // Noon already counts for the next day: 11:59 stays on its date and 12:00 moves on.
            const QDate day = date->time().hour() >= 12 ? date->date().addDays(1) : date->date();
            resultText(ctx, SqliteDateText::format(day));
            return;
        }
        const double value = requiredNumber(argv[0]);
        const int digits = argc > 1 ? int(std::trunc(requiredNumber(argv[1]))) : 0;
        resultNumber(ctx, OracleNumberFormat::round(value, digits));
    });
}

// TRIM, LTRIM, RTRIM (a set of characters, blanks by default) and REPLACE (the text to put
// defaults to none): as the engine's, but an empty result is NULL, as in Oracle.
template <bool Leading, bool Trailing>
void trimSet(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = textOf(argv[0]);
    const QString set = argc > 1 ? textOf(argv[1]) : QStringLiteral(" ");
    qsizetype from = 0, to = text.size();
    // The second argument is a set of characters in no particular order, not a prefix:
    // LTRIM('xyxab', 'xy') gives 'ab'. Text made up of such characters alone ends empty and so
    // becomes NULL.
    while (Leading && from < to && set.contains(text[from]))
        ++from;
    while (Trailing && to > from && set.contains(text[to - 1]))
        --to;
    resultText(ctx, text.mid(from, to - from).toUtf8());
}

void replace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // Only the first argument makes the result NULL. A NULL search text reads as empty and leaves
    // the text alone, and a NULL replacement removes what is found.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString text = textOf(argv[0]);
    const QString sought = textOf(argv[1]);
    // QString::replace with an empty search text would insert the replacement between the
    // characters, hence the test.
    if (!sought.isEmpty())
        text.replace(sought, argc > 2 ? textOf(argv[2]) : QString());
    resultText(ctx, text.toUtf8());
}

} // namespace

void OracleFunctions::registerOn(sqlite3* db)
{
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
    // The body of each function the table has this engine emulate, by Oracle's name.
    static const QHash<QByteArray, Function> bodies = {
        {"NVL2", nvl2},          {"DECODE", decode},       {"TO_DATE", toDate},
        {"TO_CHAR", toChar},     {"TO_NUMBER", toNumber},  {"TRUNC", trunc},
        {"ROUND", round},        {"ADD_MONTHS", addMonths}, {"LAST_DAY", lastDay},
        {"MONTHS_BETWEEN", monthsBetween}, {"INSTR", instr}, {"LPAD", pad<true>},
        {"RPAD", pad<false>},    {"SUBSTR", substr},       {"TRIM", trimSet<true, true>},
        {"LTRIM", trimSet<true, false>}, {"RTRIM", trimSet<false, true>}, {"REPLACE", replace},
        {"UPPER", changeCase<true>}, {"LOWER", changeCase<false>}, {"TEXTO_BUSCA", textoBusca},
    };
    // Counts the table entries that found a body, for the check after the loop.
    qsizetype emulated = 0;
    for (const oracle::OracleFunction& f : oracle::oracleFunctions()) {
        if (f.sqlite.provision != oracle::Provision::Emulated)
            continue;
        // Looked up by Oracle's name but registered under the table's SQLite name, which may
        // differ.
        const Function body = bodies.value(QByteArray(f.name));
        if (!body)
            throw DatabaseError(
                QStringLiteral("Oracle function %1 lacks a body in the embedded engine").arg(QLatin1String(f.name)));
        ++emulated;
        // A negative maximum means any number of arguments, which SQLite expresses as -1.
        // Otherwise each permitted count is registered separately, so SQLite itself refuses a call
        // with a wrong count and the bodies need not check for it.
        if (f.maxArguments < 0)
            sqlite3_create_function_v2(db, f.sqlite.name, -1, pure, nullptr, body, nullptr, nullptr, nullptr);
        for (int n = f.minArguments; n <= f.maxArguments; ++n)
            sqlite3_create_function_v2(db, f.sqlite.name, n, pure, nullptr, body, nullptr, nullptr, nullptr);
    }
    // The loop catches a table entry without a body; this catches the opposite, a body that no
    // entry asks for. A new function therefore needs both its body above and its entry in the
    // table. The count relies on each name being listed once.
    if (emulated != bodies.size())
        throw DatabaseError(
            QStringLiteral("the embedded engine has function bodies the Oracle function table does not list"));
    // The translator's arithmetic for +, - and || chains and exact division (OracleRewrites).
    sqlite3_create_function_v2(db, "vorne_chain", -1, pure, nullptr, chain, nullptr, nullptr, nullptr);
    // SQLite ignores case in function names, so VORNE_STEPS and VORNE_CHAIN in a statement reach
    // these. Both take any number of arguments.
    sqlite3_create_function_v2(db, "vorne_steps", -1, pure, nullptr, steps, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "vorne_div", 2, pure, nullptr, divide, nullptr, nullptr, nullptr);
    sqlite3_create_collation_v2(db, "PORTUGUES", SQLITE_UTF8, nullptr, portugues, nullptr);
}

} // namespace vorne::db::sqlite
