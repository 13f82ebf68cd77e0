#pragma once
// What a test driver adds to the host program without being part of the shipped host: one
// command-line option of its own, read before the module loads, and the main window to drive
// once shown (vorne-host-scenario replays scenarios through it).
#include <QCommandLineOption>

namespace vorne::host {

class HostMainWindow;
class HostSession;

class HostDriver {
public:
    virtual ~HostDriver() = default;
    virtual QCommandLineOption option() const = 0;
    // The option's value, given; throws vorne::Exception when it cannot be used.
    virtual void prepare(const QString& value) = 0;
    // Starts driving the window; the host's event loop runs the rest.
    virtual void start(HostMainWindow& window, HostSession& session) = 0;
    virtual bool failed() const = 0;
};

} // namespace vorne::host
