/*
 * Checks number and date text in both directions: formatting by picture, printing without an
 * exponent, and strict reading of typed values. The results depend on process-wide format
 * settings, so tests that need given separators set them and put the old ones back. Expected texts
 * such as 1.234,50 use the comma for decimals, while the pictures themselves are written with a
 * comma for thousands and a point for decimals.
 */
#include <gtest/gtest.h>

#include "core/FormatSettings.h"

#include <QLocale>

using namespace vorne;

namespace {
struct Brazilian {
    // A member initializer runs before the constructor body, so this copy holds the settings as
    // they were; the destructor restores them even when a test returns early.
    FormatSettings saved = formatSettings();
    Brazilian()
    {
        formatSettings().decimalSeparator = ',';
        formatSettings().thousandSeparator = '.';
        setShortDateFormat("dd/mm/yyyy");
    }
    ~Brazilian() { formatSettings() = saved; }
};
} // namespace

TEST(Format, FloatPictures)
{
    Brazilian br;
    // A second section after the semicolon serves negative values and replaces the sign: -5 gives
    // (5,00). A # drops a digit that is not needed, so 0.5 under #.## gives ,5, and a comma before
    // the 0 switches on grouping even after literal text, turning 12345 into Total:12.345.
    const struct {
        const char* picture;
        double value;
        const char* text;
    } cases[] = {
        {"#,##0.00", 1234.5, "1.234,50"}, {"#,##0.00", 0, "0,00"},        {"#,##0.00", -1234567.891, "-1.234.567,89"},
        {"000000", 4521, "004521"},      {"0.0", 12, "12,0"},             {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#.##", 0.5, ",5"},             {"0.##", 3.1, "3,1"},            {"R$ #,##0.00", 10, "R$ 10,00"},
        {"", 12.5, "12,5"},              {"Total:,0", 2, "Total:2"},    {"Total:,0", 12345, "Total:12.345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(c.picture, c.value), QString::fromUtf8(c.text)) << c.picture << " " << c.value;
    EXPECT_EQ(floatToStr(12), "12");
    EXPECT_EQ(floatToStr(0.1), "0,1");
}

// floatToStr printed fifteen fixed decimals: 1.0000000133e-07 lost its digits and anything below
// 5e-16 became 0.
TEST(Format, FloatToStrKeepsFifteenSignificantDigitsAtAnyMagnitude)
{
    Brazilian br;
    // Past fifteen significant digits the value is rounded and filled up with zeros:
    // 123456789012345678 gives 123456789012346000. The same rounding hides the binary residue in
    // 0.1 + 0.2, and negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0000000133e-07, "0,00000010000000133"}, {4e-16, "0,0000000000000004"}, {1e-05, "0,00001"},
        {-2.5e-20, "-0,000000000000000000025"},    {0.1 + 0.2, "0,3"},            {1e16, "10000000000000000"},
        {123456789012345678.0, "123456789012346000"}, {-1234.5, "-1234,5"},       {0, "0"},
        {-0.0, "0"},                                {999999999999999.9, "1000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatToStr(c.value), QString::fromUtf8(c.text)) << c.value;
    for (double v : {1.0000000133e-07, 3.14159265358979, 6.02214076e23, 1.6e-35}) {
        double back = 0;
        ASSERT_TRUE(tryStrToFloat(floatToStr(v), back)) << v;
        // Compared at fifteen digits, because that is all the text holds; the double read back may
        // differ in its last bits.
        EXPECT_EQ(QString::number(back, 'g', 15), QString::number(v, 'g', 15));
    }
}

// The picture cache kept every distinct picture for good (a million pictures: 17 MB to 295 MB).
TEST(Format, PictureCacheStaysBounded)
{
    // Each number in the quoted part makes a different picture, so 5000 entries compete for at
    // most 256 places.
    for (int i = 0; i < 5000; ++i)
        formatFloat(QStringLiteral("0.00 'x%1'").arg(i), 1.5);
    EXPECT_LE(formatPictureCacheSize(), 256u);
    EXPECT_EQ(formatFloat(QStringLiteral("0.00 'x4999'"), 1.5), QStringLiteral("1.50 x4999").replace(u'.', formatSettings().decimalSeparator));
}

TEST(Format, Dates)
{
    Brazilian br;
    EXPECT_EQ(dateToStr(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(14, 2, 9))), "05/03/2024 14:02:09");
    QDateTime dt;
    EXPECT_TRUE(tryStrToDateTime("31/12/2024", dt));
    EXPECT_EQ(dt.date(), QDate(2024, 12, 31));
    EXPECT_FALSE(tryStrToDateTime("31/02/2024", dt));
    double d = 0;
    EXPECT_TRUE(tryStrToFloat("1.234,5", d));
    EXPECT_DOUBLE_EQ(d, 1234.5);
}

// Typed numbers are read by the separators in force and nothing else: a comma is never taken for
// a thousands separator where it is the decimal one, and a stray character refuses the whole text.
TEST(Format, StrictNumbers)
{
    // Exactly three digits must follow a thousands separator: 1.234.567 passes, 12.34 and 1.2.3 do
    // not. Grouping is over once the decimal separator has been read, so 1.234,5.6 is refused as
    // well.
    const struct {
        QChar decimal, thousands;
        const char* text;
        bool accepted;
        double value;
    } cases[] = {
        {',', '.', "50,5", true, 50.5},      {',', '.', "1.234,56", true, 1234.56}, {',', '.', "-2,5", true, -2.5},
        {',', '.', " 12 ", true, 12},        {',', '.', ",5", true, 0.5},           {',', '.', "1.234.567", true, 1234567},
        {',', '.', "1.2.3", false, 0},       {',', '.', "12a", false, 0},           {',', '.', "1,2,3", false, 0},
        {',', '.', "12.34", false, 0},       {',', '.', "1.234,5.6", false, 0},     {',', '.', "", false, 0},
        {',', '.', "-", false, 0},           {',', '.', "1e5", false, 0},           {',', '.', "1 234", false, 0},
        {'.', ',', "50.5", true, 50.5},      {'.', ',', "1,234.5", true, 1234.5},   {'.', ',', "50,5", false, 0},
        {'.', ',', "1.2.3", false, 0},       {'.', ',', "12,34", false, 0},
    };
    const FormatSettings saved = formatSettings();
    for (const auto& c : cases) {
        formatSettings().decimalSeparator = c.decimal;
        formatSettings().thousandSeparator = c.thousands;
        double value = -99;
        EXPECT_EQ(tryStrToFloat(QString::fromLatin1(c.text), value), c.accepted) << c.text << " with " << char(c.decimal.unicode());
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -99) << c.text; // a refused text leaves the value alone
        }
    }
    // Put back before Brazilian takes its copy; otherwise that copy would hold the last case's
    // separators.
    formatSettings() = saved;
    Brazilian br;
    qint64 whole = 0;
    EXPECT_TRUE(tryStrToInt("1.000", whole));
    EXPECT_EQ(whole, 1000);
    EXPECT_FALSE(tryStrToInt("1,5", whole));
    EXPECT_EQ(invalidNumberMessage("1.2.3"),
              QString::fromUtf8("\"1.2.3\" não é um número válido. Digite o número com \",\" antes dos decimais, como em 1.234,50."));
    // SQL text keeps the point even with the comma in force, as a comma would split the number in
    // a value list.
    EXPECT_EQ(sqlNumber(1234.5), "1234.5");
    EXPECT_EQ(sqlNumber(0.1), "0.1");
}

TEST(Format, TypedDatesTakeTwoDigitYears)
{
    const int thisYear = QDate::currentDate().year();
    const struct {
        const char* text;
        QDate date; // invalid: refused
    } cases[] = {
        {"31/12/2024", QDate(2024, 12, 31)}, {"1/2/2024", QDate(2024, 2, 1)},  {"31/02/2024", QDate()},
        {"31/12", QDate()},                  {"31/12/024", QDate()},           {"aa/12/2024", QDate()},
        {"15/06/00", QDate(2000, 6, 15)},
    };
    for (const auto& c : cases) {
        QDate date;
        EXPECT_EQ(tryStrToDate(QString::fromLatin1(c.text), date), c.date.isValid()) << c.text;
        if (c.date.isValid()) {
            EXPECT_EQ(date, c.date) << c.text;
        }
    }
    // A two-digit year is the nearest one: up to 50 years ahead, otherwise the past century.
    QDate date;
    // With 2030 as the current year, ten years ahead is written 40 and read as 2040; sixty ahead
    // is written 90, and since 2090 is more than 50 years away it becomes 1990, which is 2030 -
    // 40.
    ASSERT_TRUE(tryStrToDate(QStringLiteral("01/01/%1").arg((thisYear + 10) % 100, 2, 10, QChar('0')), date));
    EXPECT_EQ(date.year(), thisYear + 10);
    ASSERT_TRUE(tryStrToDate(QStringLiteral("01/01/%1").arg((thisYear + 60) % 100, 2, 10, QChar('0')), date));
    EXPECT_EQ(date.year(), thisYear - 40);
}

// A workstation that names no locale gets the Brazilian separators; Qt's default follows.
TEST(Format, CLocaleGivesBrazilianSettings)
{
    if (QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "the workstation names a locale";
    const FormatSettings saved = formatSettings();
    // A default-constructed QLocale copies the current default, which is kept here for the restore
    // below.
    const QLocale savedDefault;
    applyWorkstationFormats();
    EXPECT_EQ(formatSettings().decimalSeparator, QChar(','));
    EXPECT_EQ(formatSettings().thousandSeparator, QChar('.'));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(formatFloat("#,##0.00", 85), "85,00");
    formatSettings() = saved;
    QLocale::setDefault(savedDefault);
}
