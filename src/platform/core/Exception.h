#pragma once
// Errors of the whole system are exceptions carrying the Portuguese message the user sees.
#include <QByteArray>
#include <QString>
#include <exception>

namespace vorne {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Silent exception: stops the current operation; the application's handler shows nothing.
class Abort : public Exception {
public:
    Abort() : Exception(QStringLiteral("Operation aborted")) {}
};

[[noreturn]] inline void abortSilently() { throw Abort(); }

// The message an exception carries: ours as written, any other from its what() in UTF-8.
inline QString messageOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

} // namespace vorne
