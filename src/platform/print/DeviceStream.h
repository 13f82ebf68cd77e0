#pragma once
// A job sent to a printer device while it is composed: each page goes out once the next one
// starts, so a long run prints as it goes (its progress is the printer's own pace) and a run
// cancelled or stopped half way has sent exactly the pages it composed. The bytes are those of
// EscPRenderer::render for the whole job, copies included.
#include "print/EscPRenderer.h"

#include <QString>

#include <memory>

class QFile;

namespace vorne::print {

class DeviceStream {
public:
    DeviceStream(const QString& device, const PrintDocument& job, const EscPOptions& options);
    ~DeviceStream();
    DeviceStream(const DeviceStream&) = delete;
    DeviceStream& operator=(const DeviceStream&) = delete;

    // Sends the first `count` pages not sent yet; the device opens with the first page.
    void send(const QList<PrintPage>& pages, qsizetype count);
    // Sends the rest of the pages and then the further copies.
    void finish(const QList<PrintPage>& pages);

private:
    void write(const PrintPage& page);
    template <typename Step>
    void guarded(Step step);

    QString m_device;
    EscPWriter m_writer;
    int m_copies;
    std::unique_ptr<QFile> m_file;
    qsizetype m_sent = 0;
    // After a failure nothing more goes to the device: the first error is the one reported.
    bool m_failed = false;
};

} // namespace vorne::print
