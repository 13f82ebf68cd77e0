#pragma once
// Oracle's number format models for TO_CHAR and TO_NUMBER: 9 (a digit, blank when a leading
// zero), 0 (a digit, zero kept), D or '.' (the decimal point), G or ',' (the group separator) and
// the prefix FM (no blanks, no trailing zeros at 9). The decimal point is '.' and the separator
// ',', the characters of the database's default numeric settings. Errors throw DatabaseError.
#include <QString>

namespace vorne::db::sqlite {

class OracleNumberFormat {
public:
    // TO_CHAR(value, format): the result is one character wider than the model (the sign);
    // a value too large for the model gives '#' in every position, as Oracle does.
    static QString format(double value, const QString& model);
    // ROUND(value, digits): half away from zero, as for Oracle's decimal numbers.
    static double round(double value, int digits);
    // TO_NUMBER(text, format); throws ORA-01722 when the text does not fit the model.
    static double parse(const QString& text, const QString& model);
};

} // namespace vorne::db::sqlite
