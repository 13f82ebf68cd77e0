// vorne-host: the reference ERP host. Opens the ERP database, hands its session to the plug-in
// and offers the plug-in's screens; --demo runs the hand-over without a window, --list-bills and
// --print work on the freight bills without a window.
#include "host/HostProgram.h"

int main(int argc, char** argv) { return vorne::host::runHost(argc, argv); }
