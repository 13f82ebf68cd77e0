#include "print/RawPrintOutput.h"

#include "core/Exception.h"
#include "core/SystemErrorText.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>

namespace vorne::print {

void RawPrintOutput::toFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo de impressão \"%1\": %2")
                            .arg(fileName, systemErrorText(file.errorString())));
}

void RawPrintOutput::toDevice(const QString& device, const QByteArray& bytes)
{
    QFile file(device);
    // A missing device is an error, not a new file beside the devices.
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) || file.write(bytes) != bytes.size()
        || !file.flush())
        throw Exception(QStringLiteral("Não foi possível enviar a impressão ao dispositivo \"%1\": %2")
                            .arg(device, systemErrorText(file.errorString())));
}

void RawPrintOutput::toQueue(const QString& spoolProgram, const QString& queue, const QByteArray& bytes)
{
    QStringList arguments{QStringLiteral("-o"), QStringLiteral("raw")};
    if (!queue.isEmpty())
        arguments << QStringLiteral("-d") << queue;
    QProcess spooler;
    spooler.start(spoolProgram, arguments);
    const auto fail = [&](const QString& reason) {
        throw Exception(QStringLiteral("Não foi possível enviar a impressão à fila \"%1\": %2")
                            .arg(queue.isEmpty() ? QStringLiteral("padrão") : queue, reason));
    };
    if (!spooler.waitForStarted())
        fail(systemErrorText(spooler.errorString()));
    spooler.write(bytes);
    spooler.closeWriteChannel();
    if (!spooler.waitForFinished(120000)) {
        spooler.kill();
        spooler.waitForFinished();
        fail(QStringLiteral("o programa de impressão não terminou"));
    }
    if (spooler.exitStatus() != QProcess::NormalExit || spooler.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(spooler.readAllStandardError()).trimmed();
        fail(reason.isEmpty() ? QStringLiteral("código de saída %1").arg(spooler.exitCode()) : reason);
    }
}

} // namespace vorne::print
