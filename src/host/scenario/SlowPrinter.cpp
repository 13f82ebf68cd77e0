/*
 * Moves bytes from a named pipe to a file at a set pace, on a thread of its own. The constructor
 * makes the pipe and opens both descriptors, then hands them to the thread, which takes one
 * portion per tick and closes them when it ends. The destructor raises the shared atomic flag,
 * waits for the thread and removes the pipe's name; the received file stays.
 */
#include "host/scenario/SlowPrinter.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/Exception.h"
#include "core/SystemErrorText.h"

namespace vorne::host::scenario {

namespace {

constexpr auto kTick = std::chrono::milliseconds(20);

[[noreturn]] void failure(const QString& what, const QString& name)
{
    throw Exception(QStringLiteral("Impressora de teste %1: %2: %3").arg(name, what, systemErrorText(qt_error_string(errno))));
}

} // namespace

SlowPrinter::SlowPrinter(const QString& name, int bytesPerSecond) : m_name(name)
{
    if (bytesPerSecond < 50)
        throw Exception(QStringLiteral("Impressora de teste %1: informe ao menos 50 bytes por segundo.").arg(name));
    const QByteArray path = QFile::encodeName(name);
    ::unlink(path.constData());
    if (::mkfifo(path.constData(), 0600) != 0)
        failure(QStringLiteral("não foi possível criar o pipe"), name);
    // Opened without waiting for a writer: the run opens the device when it starts printing.
    const int pipe = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0)
        failure(QStringLiteral("não foi possível abrir o pipe"), name);
    const int received = ::open(QFile::encodeName(name + QStringLiteral(".recebido")).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (received < 0) {
        ::close(pipe);
        failure(QStringLiteral("não foi possível criar o arquivo recebido"), name);
    }
    // The portion for one 20 ms tick: 9600 bytes per second gives 192, and the minimum of 50 gives
    // exactly 1. The division rounds down, so 99 gives 1 as well.
    const int perTick = std::max(1, int(bytesPerSecond * kTick.count() / 1000));
    m_reader = std::thread([this, pipe, received, perTick] {
        std::vector<char> buffer(static_cast<std::size_t>(perTick));
        // At the end what the pipe still holds was sent as well: it is kept, without the pace.
        for (bool stopping = false;; stopping = m_stop) {
            // The pipe is non-blocking: 0 means no writer has it open, -1 can mean a writer is
            // there with nothing sent. Neither ends the loop before the stop flag is seen.
            const ssize_t n = ::read(pipe, buffer.data(), buffer.size());
            if (n > 0 && ::write(received, buffer.data(), std::size_t(n)) != n)
                break;
            if (stopping && n <= 0)
                break;
            if (!stopping)
                std::this_thread::sleep_for(kTick);
        }
        ::close(pipe);
        ::close(received);
    });
}

SlowPrinter::~SlowPrinter()
{
    m_stop = true;
    // The thread reads m_stop, so it must end before the members go.
    m_reader.join();
    ::unlink(QFile::encodeName(m_name).constData());
}

} // namespace vorne::host::scenario
