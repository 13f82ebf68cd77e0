#include <gtest/gtest.h>

#include "core/FormatSettings.h"

using namespace vorne;

namespace {
struct Brazilian {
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
        EXPECT_EQ(QString::number(back, 'g', 15), QString::number(v, 'g', 15));
    }
}

// The picture cache kept every distinct picture for good (a million pictures: 17 MB to 295 MB).
TEST(Format, PictureCacheStaysBounded)
{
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
