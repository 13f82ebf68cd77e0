#pragma once
// The host's --scenario option: the scenario file read before the module loads, then replayed in
// the main window by a ScenarioRunner.
#include <optional>
#include <vector>

#include "host/HostDriver.h"
#include "host/scenario/ScenarioRunner.h"
#include "host/scenario/ScenarioScript.h"

namespace vorne::host {

class ScenarioDriver final : public HostDriver {
public:
    QCommandLineOption option() const override;
    void prepare(const QString& value) override;
    void start(HostMainWindow& window, HostSession& session) override;
    bool failed() const override { return m_runner && m_runner->failed(); }

private:
    std::vector<ScenarioStep> m_steps;
    std::optional<ScenarioRunner> m_runner;
};

} // namespace vorne::host
