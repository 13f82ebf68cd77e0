#pragma once
// A printer for scenarios: a named pipe that a printer device stands behind, taking the bytes at
// a printer's pace (so a run lasts as long as at the counter) and keeping them in NAME.recebido.
#include <QString>

#include <atomic>
#include <thread>

namespace vorne::host::scenario {

class SlowPrinter {
public:
    // Creates the pipe NAME (replacing a file of that name) and starts taking bytes.
    SlowPrinter(const QString& name, int bytesPerSecond);
    ~SlowPrinter();
    SlowPrinter(const SlowPrinter&) = delete;
    SlowPrinter& operator=(const SlowPrinter&) = delete;

private:
    QString m_name;
    std::atomic<bool> m_stop{false};
    std::thread m_reader;
};

} // namespace vorne::host::scenario
