#pragma once
// The grid and localizer layer of a module loaded as a library must be finalised before the
// module goes away: windows holding its controls have to be gone first. A module that forgets
// it is told so at unload.
#include <QString>

namespace vorne::ui {

class ComponentSuite {
public:
    // The library-mode start step; counted, so nested modules pair their calls.
    static void initializeForLibrary();
    static void finalize();
    static bool initialized();
    // What a module reports when it is unloaded with the suite still initialised.
    static QString unloadWarning() { return QStringLiteral("Need call dxFinalize before free library!"); }
    // At module unload: reports the warning (standard error) when finalize() was not called.
    // Returns whether it had to.
    static bool checkFinalizedAtUnload();
};

} // namespace vorne::ui
