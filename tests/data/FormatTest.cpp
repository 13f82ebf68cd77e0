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
