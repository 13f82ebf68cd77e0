#pragma once
// Process-wide number and date formatting, as the library's screens and datasets use it.
// Dates default to "dd/mm/yyyy" (the library sets it at load); the separators follow the
// workstation's locale, and a workstation that names no locale (C, POSIX, C.UTF-8) gets the
// Brazilian ones (decimal comma, thousands point), which is what the ERP's users run.
#include <QDateTime>
#include <QLocale>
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
// The locale the workstation's formats come from: the system's, or Brazilian Portuguese when the
// system names none.
QLocale workstationLocale();
// The one decision at start-up (host and library): the settings above from the workstation, and
// the same locale as Qt's default so Qt's own boxes read and show numbers alike.
void applyWorkstationFormats();
// Re-reads the separators from the workstation, keeping the date format.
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
// Parses a number written with the separators in force: an optional sign, digits, thousands
// separators only between groups of three, at most one decimal separator. Anything else ("1.2.3",
// "12a", "50,5" where the decimal separator is a point) is refused.
bool tryStrToFloat(const QString& text, double& value);
// The same, for a whole number (thousands separators allowed, no decimals).
bool tryStrToInt(const QString& text, qint64& value);
// The message for a typed text that is not a number in the separators in force.
QString invalidNumberMessage(const QString& text, bool wholeNumber = false);
// A number as SQL writes it (point decimal, no grouping, shortest exact text).
QString sqlNumber(double value);

QString dateToStr(const QDate& date);
// Date, and the time when it is not midnight.
QString dateTimeToStr(const QDateTime& value);
// Accepts the short date format, optionally followed by a time; false when not a real date.
bool tryStrToDateTime(const QString& text, QDateTime& value);
// A day/month/year date as people type it: one or two digits for day and month, four or two for
// the year; a two-digit year is the one nearest to this year (within 50 years).
bool tryStrToDate(const QString& text, QDate& value);

} // namespace vorne
