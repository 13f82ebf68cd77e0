#pragma once
// The host program behind main(): its command line, the commands without a window and the main
// window. A test driver, when given, adds its option and drives the window (HostDriver).
namespace vorne::host {

class HostDriver;

int runHost(int argc, char** argv, HostDriver* driver = nullptr);

} // namespace vorne::host
