#pragma once
// xs:decimal value held as its canonical decimal text, so no digit is lost to binary floating point.
#include <QString>

namespace vorne::soap {

class XSDecimal {
public:
    XSDecimal() = default;
    // Throws vorne::Exception on text that is not a decimal number.
    static XSDecimal fromText(const QString& text);
    static XSDecimal fromDouble(double value, int decimals);

    const QString& text() const { return m_text; }
    double toDouble() const { return m_text.toDouble(); }
    bool operator==(const XSDecimal& other) const { return m_text == other.m_text; }

private:
    QString m_text = QStringLiteral("0");
};

} // namespace vorne::soap
