/*
 * Counts library-mode starts in one shared counter and warns on standard error at unload while a
 * start is still unmatched; a surplus finalize leaves the count at zero.
 */
#include "ui/ComponentSuite.h"

#include <cstdio>

namespace vorne::ui {

namespace {
int& initCount()
{
    static int count = 0;
    return count;
}
} // namespace

void ComponentSuite::initializeForLibrary() { ++initCount(); }

void ComponentSuite::finalize()
{
    if (initCount() > 0)
        --initCount();
}

bool ComponentSuite::initialized() { return initCount() > 0; }

bool ComponentSuite::checkFinalizedAtUnload()
{
    if (!initialized())
        return false;
    std::fprintf(stderr, "%s\n", qPrintable(unloadWarning()));
    return true;
}

} // namespace vorne::ui
