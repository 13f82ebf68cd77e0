// Number and date formatting: what is written reads back as the same value (to fifteen
// significant digits for floatToStr, to the picture's decimals for fixed pictures, the same day for
// dates), with either decimal separator; any picture and any typed text are handled without fault.
#include <QDate>
#include <cmath>
#include <cstring>

#include "FuzzCheck.h"
#include "core/FormatSettings.h"

using namespace vorne;

namespace {

void checkNumber(double value)
{
    if (!std::isfinite(value))
        return;
    const QString text = floatToStr(value);
    double back = 0;
    fuzz::check(tryStrToFloat(text, back), "floatToStr é lido de volta", text);
    fuzz::check(QString::number(back, 'g', 15) == QString::number(value, 'g', 15), "floatToStr guarda 15 dígitos",
                QString::number(value, 'g', 17) + QStringLiteral(" -> ") + text);
    if (std::fabs(value) < 1e12) {
        const QString fixed = formatFloat(QStringLiteral("0.000"), value);
        fuzz::check(tryStrToFloat(fixed, back) && std::fabs(back - value) <= 0.0005 + std::fabs(value) * 1e-15,
                    "figura 0.000 lida de volta", fixed);
    }
}

void checkDate(int days)
{
    const QDate date = QDate(1900, 1, 1).addDays(days % 146097);
    QDateTime back;
    const QString text = dateToStr(date);
    fuzz::check(tryStrToDateTime(text, back) && back.date() == date, "data lida de volta", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 10)
        return 0;
    const bool comma = data[0] & 1;
    formatSettings().decimalSeparator = comma ? u',' : u'.';
    formatSettings().thousandSeparator = comma ? u'.' : u',';
    setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    checkNumber(value);
    int days;
    std::memcpy(&days, data + 1, sizeof days);
    checkDate(days & 0x7fffffff);

    const QString text = fuzz::text(data + 9, size - 9);
    formatFloat(text, value); // any picture: no fault, whatever it writes
    double typed = 0;
    if (tryStrToFloat(text, typed))
        checkNumber(typed);
    QDateTime when;
    if (tryStrToDateTime(text, when)) {
        QDateTime again;
        const QString written = dateTimeToStr(when);
        fuzz::check(tryStrToDateTime(written, again) && again == when, "data e hora lidas de volta", text + QStringLiteral(" -> ") + written);
    }
    return 0;
}
