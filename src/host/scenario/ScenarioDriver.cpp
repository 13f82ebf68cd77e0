/*
 * Connects the command-line option to a runner; prepare must come before start, which moves the
 * steps it read into the runner and so can replay them only once.
 */
#include "host/scenario/ScenarioDriver.h"

#include "core/Catalogue.h"

namespace vorne::host {

QCommandLineOption ScenarioDriver::option() const
{
    return QCommandLineOption(QStringLiteral("scenario"), Catalogue::tr("repete um cenário de uso (arquivo de passos)"),
                              Catalogue::tr("arquivo"));
}

void ScenarioDriver::prepare(const QString& value) { m_steps = readScenario(value); }

void ScenarioDriver::start(HostMainWindow& window, HostSession& session)
{
    m_runner.emplace(window, session, std::move(m_steps));
    m_runner->start();
}

} // namespace vorne::host
