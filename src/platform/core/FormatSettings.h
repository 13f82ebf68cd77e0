#pragma once
// Process-wide number and date formatting, as the library's screens and datasets use it.
// Dates default to "dd/mm/yyyy" (the library sets it at load); the decimal separator follows the
// workstation's locale (a Brazilian workstation gives a comma).
#include <QDateTime>
#include <QString>
#include <cstddef>

namespace vorne {

struct FormatSettings {
    QChar decimalSeparator;
    QChar thousandSeparator;
    QString shortDateFormat;   // Qt notation ("dd/MM/yyyy")
    QString longTimeFormat;    // Qt notation ("HH:mm:ss")
};

FormatSettings& formatSettings();
// Re-reads the separators from the system locale.
void resetFormatSettingsFromLocale();
// Accepts the classic notation where "mm" is the month and "nn" the minutes ("dd/mm/yyyy").
void setShortDateFormat(const QString& classicFormat);

// Shortest text of a floating-point value with the decimal separator in force ("12", "12,5").
QString floatToStr(double value);
// Classic picture formats: "0.00", "#,##0.00", "000000", sections separated by ';'
// (positive;negative;zero). '.' and ',' in the picture mean the decimal and thousand separators
// in force; text in quotes is copied.
QString formatFloat(const QString& picture, double value);
// Pictures read and kept by formatFloat on this thread (bounded; for tests and benchmarks).
std::size_t formatPictureCacheSize();
// Parses with the decimal separator in force (the other separator is accepted as thousands).
bool tryStrToFloat(const QString& text, double& value);

QString dateToStr(const QDate& date);
// Date, and the time when it is not midnight.
QString dateTimeToStr(const QDateTime& value);
// Accepts the short date format, optionally followed by a time; false when not a real date.
bool tryStrToDateTime(const QString& text, QDateTime& value);

} // namespace vorne
