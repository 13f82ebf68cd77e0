/*
 * Feeds composed pages through one EscPWriter to a printer device, opening it at the first page;
 * m_sent marks how far the first copy has got, and finish adds the rest and the repeats.
 */
#include "print/DeviceStream.h"

#include "print/RawPrintOutput.h"

#include <QFile>

#include <algorithm>

namespace vorne::print {

DeviceStream::DeviceStream(const QString& device, const PrintDocument& job, const EscPOptions& options)
    : m_device(device), m_writer(job, options), m_copies(std::max(1, options.copies))
{
}

DeviceStream::~DeviceStream() = default;

void DeviceStream::send(const QList<PrintPage>& pages, qsizetype count)
{
    count = std::min(count, pages.size());
    if (m_failed || m_sent >= count)
        return;
    if (!m_file) {
        guarded([&] { m_file = RawPrintOutput::openDevice(m_device); });
        m_writer.begin();
    }
    // m_sent advances only after a page is written, so repeated calls with the same count send
    // nothing twice.
    for (; m_sent < count; ++m_sent)
        write(pages.at(m_sent));
}

void DeviceStream::finish(const QList<PrintPage>& pages)
{
    send(pages, pages.size());
    if (!m_file)
        return;
    // Starts at 1 because send has delivered the first copy: 3 copies mean two more rounds.
    for (int copy = 1; copy < m_copies && !m_failed; ++copy)
        for (const PrintPage& page : pages)
            write(page);
}

void DeviceStream::write(const PrintPage& page)
{
    m_writer.page(page);
    guarded([&] { RawPrintOutput::writeToDevice(*m_file, m_writer.take()); });
}

template <typename Step>
void DeviceStream::guarded(Step step)
{
    try {
        step();
    } catch (...) {
        m_failed = true;
        throw;
    }
}

} // namespace vorne::print
