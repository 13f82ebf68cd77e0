#pragma once
// Where printer bytes go: a file (written whole or not at all), a device such as /dev/usb/lp0, or
// a print queue fed raw through the spooler (`lp -o raw`, started with an argument list, never
// through a shell). Failures throw with the target's name and the system's reason.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

namespace vorne::print {

class RawPrintOutput {
public:
    static void toFile(const QString& fileName, const QByteArray& bytes);
    static void toDevice(const QString& device, const QByteArray& bytes);
    // A device held open for a job sent piece by piece; each write goes out at once.
    static std::unique_ptr<QFile> openDevice(const QString& device);
    static void writeToDevice(QFile& device, const QByteArray& bytes);
    // An empty queue name sends to the spooler's default queue.
    // Why the device cannot take the bytes, in words for the user; empty when it can.
    static QString deviceProblem(const QString& device);
    // The print system's queues (empty without one) and its default queue.
    static QStringList queues();
    static QString defaultQueue();
    static void toQueue(const QString& spoolProgram, const QString& queue, const QByteArray& bytes);
};

} // namespace vorne::print
