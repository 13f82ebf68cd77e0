// The entry points the host looks up by name. Argument positions are fixed: ignored arguments
// keep their place, the database handle is pointer-sized.
#include <QCoreApplication>

#include "Library.h"
#include "ui/ComponentSuite.h"

#define VORNE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Module load: the start-up needs the host's Qt application; a host that loads the module
// before creating it gets the start-up at its first DBSync instead.
__attribute__((constructor)) void moduleLoad()
{
    if (QCoreApplication::instance())
        vorne::library::LibraryStartup();
}

__attribute__((destructor)) void moduleUnload()
{
    vorne::ui::ComponentSuite::checkFinalizedAtUnload();
}

} // namespace

VORNE_EXPORT void DBSync(quintptr /*ignored*/, void* Handle, quintptr /*ignored*/)
{
    vorne::library::DBSync(static_cast<vorne::db::Connection*>(Handle));
}

VORNE_EXPORT void LibExit()
{
    vorne::library::LibExit();
}
