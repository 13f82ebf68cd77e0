// vorne-host-scenario: the reference host with --scenario, which replays what a person does (the
// scenario tests). Built with the tests only: the shipped vorne-host carries no test driver.
#include "host/HostProgram.h"
#include "host/scenario/ScenarioDriver.h"

int main(int argc, char** argv)
{
    vorne::host::ScenarioDriver scenario;
    return vorne::host::runHost(argc, argv, &scenario);
}
