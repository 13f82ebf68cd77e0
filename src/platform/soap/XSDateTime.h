#pragma once
// xs:dateTime value. Keeps whether the wire text carried a zone so it is written back the same way.
#include <QDateTime>

namespace vorne::soap {

class XSDateTime {
public:
    XSDateTime() = default;
    explicit XSDateTime(QDateTime value) : m_value(std::move(value)) {}
    // Throws vorne::Exception on text that is not an xs:dateTime.
    static XSDateTime fromText(const QString& text);

    const QDateTime& value() const { return m_value; }
    QString text() const;
    bool operator==(const XSDateTime& other) const { return m_value == other.m_value; }

private:
    QDateTime m_value;
};

} // namespace vorne::soap
