/*
 * Delivers finished printer bytes unchanged to a file, a device or a print queue, and asks the
 * print system for its queues. The sending functions report failure by throwing an Exception with
 * a translated message, while the queue queries just come back empty. toDevice() joins
 * openDevice() and writeToDevice(), which can also be used apart to keep a device open over
 * several writes.
 */
#include "print/RawPrintOutput.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace vorne::print {

void RawPrintOutput::toFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(Catalogue::tr("Não foi possível gravar o arquivo de impressão \"%1\": %2")
                            .arg(fileName, systemErrorText(file.errorString())));
}

namespace {

// The print system's answer to a query command, or empty when it is not installed or fails.
QString lpstat(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("lpstat"), arguments);
    // The query blocks the caller, so a print system that does not answer is given up after 10
    // seconds.
    if (!process.waitForStarted() || !process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

QString RawPrintOutput::deviceProblem(const QString& device)
{
    const QFileInfo info(device);
    if (device.isEmpty())
        return Catalogue::tr("informe o dispositivo da impressora (por exemplo /dev/usb/lp0)");
    if (!info.exists())
        return Catalogue::tr("o dispositivo %1 não existe: confira se a impressora está ligada e conectada").arg(device);
    if (info.isDir())
        return Catalogue::tr("%1 é uma pasta, não o dispositivo de uma impressora").arg(device);
    // The message names the group that owns the device, or "lp" when the group's name cannot be
    // found.
    if (!info.isWritable())
        return Catalogue::tr("sem permissão de escrita em %1: o usuário precisa pertencer ao grupo %2")
            .arg(device, info.group().isEmpty() ? QStringLiteral("lp") : info.group());
    return {};
}

QStringList RawPrintOutput::queues()
{
    QStringList names;
    for (const QString& line : lpstat({QStringLiteral("-e")}).split(u'\n', Qt::SkipEmptyParts))
        names.append(line.trimmed());
    return names;
}

QString RawPrintOutput::defaultQueue()
{
    // "system default destination: NAME" (the text is the print system's own, in English or not):
    // the name is the last word of a line with a colon.
    const QString answer = lpstat({QStringLiteral("-d")}).trimmed();
    const qsizetype colon = answer.lastIndexOf(u':');
    return colon < 0 ? QString() : answer.mid(colon + 1).trimmed();
}

void RawPrintOutput::toDevice(const QString& device, const QByteArray& bytes)
{
    // The temporary file object lives until the end of this statement, so the device is closed
    // after the write, also when the write throws.
    writeToDevice(*openDevice(device), bytes);
}

namespace {

[[noreturn]] void deviceFailure(const QString& device, const QString& reason)
{
    throw Exception(Catalogue::tr("Não foi possível enviar a impressão ao dispositivo \"%1\": %2").arg(device, reason));
}

} // namespace

std::unique_ptr<QFile> RawPrintOutput::openDevice(const QString& device)
{
    // Checking first gives the user a specific reason; the open below can still fail and then
    // reports the system's error.
    if (const QString problem = deviceProblem(device); !problem.isEmpty())
        deviceFailure(device, problem + u'.');
    auto file = std::make_unique<QFile>(device);
    // A missing device is an error, not a new file beside the devices.
    if (!file->open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        deviceFailure(device, systemErrorText(file->errorString()));
    return file;
}

void RawPrintOutput::writeToDevice(QFile& device, const QByteArray& bytes)
{
    // A partial write counts as a failure too, though the printer may already have received its
    // first bytes.
    if (device.write(bytes) != bytes.size())
        deviceFailure(device.fileName(), systemErrorText(device.errorString()));
}

void RawPrintOutput::toQueue(const QString& spoolProgram, const QString& queue, const QByteArray& bytes)
{
    // The raw option asks the spooler to pass the bytes on without converting them; without -d the
    // job goes to the default queue.
    QStringList arguments{QStringLiteral("-o"), QStringLiteral("raw")};
    if (!queue.isEmpty())
        arguments << QStringLiteral("-d") << queue;
    QProcess spooler;
    spooler.start(spoolProgram, arguments);
    // This always throws, so nothing after a call to it runs.
    const auto fail = [&](const QString& reason) {
        throw Exception(Catalogue::tr("Não foi possível enviar a impressão à fila \"%1\": %2")
                            .arg(queue.isEmpty() ? Catalogue::tr("padrão") : queue, reason));
    };
    if (!spooler.waitForStarted())
        fail(spooler.error() == QProcess::FailedToStart
                 ? Catalogue::tr("o programa de impressão %1 não está instalado (pacote cups-client)").arg(spoolProgram)
                 : systemErrorText(spooler.errorString()));
    spooler.write(bytes);
    // Closing the channel marks the end of the job once the pending bytes are written; a program
    // reading its standard input to the end would otherwise wait until the timeout.
    spooler.closeWriteChannel();
    if (!spooler.waitForFinished(120000)) {
        spooler.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        spooler.waitForFinished();
        fail(Catalogue::tr("o programa de impressão não terminou"));
    }
    // The exit code means something only after a normal exit, so a crash is tested for first. The
    // program's own error text is preferred, with the code as the fallback.
    if (spooler.exitStatus() != QProcess::NormalExit || spooler.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(spooler.readAllStandardError()).trimmed();
        fail(reason.isEmpty() ? Catalogue::tr("código de saída %1").arg(spooler.exitCode()) : reason);
    }
}

} // namespace vorne::print
