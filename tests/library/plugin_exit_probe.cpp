// A Qt host that ends in one of the ways a host may end: LibExit then unload, unload without
// LibExit, LibExit without unload, or neither; its Qt application destroyed at the end of main or
// never destroyed ("leak"). The plug-in has started (its windows exist) before the end. Exits 0
// when the process ended cleanly; anything the module prints on the way shows in the output.
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s PLUGIN libexit-unload|unload|libexit|none app|leak\n", argv[0]);
        return 2;
    }
    const char* mode = argv[2];
    const bool leak = std::strcmp(argv[3], "leak") == 0;
    QApplication* leaked = leak ? new QApplication(argc, argv) : nullptr;
    (void)leaked;
    auto run = [&]() -> int {
        void* plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
        if (!plugin) {
            std::fprintf(stderr, "%s\n", dlerror());
            return 1;
        }
        QCoreApplication::processEvents(); // the module starts once the event loop turns
        if (QApplication::topLevelWidgets().isEmpty()) {
            std::fprintf(stderr, "o módulo não criou suas janelas\n");
            return 1;
        }
        auto libExit = reinterpret_cast<void (*)()>(dlsym(plugin, "LibExit"));
        if (std::strcmp(mode, "libexit-unload") == 0 || std::strcmp(mode, "libexit") == 0)
            libExit();
        if (std::strcmp(mode, "libexit-unload") == 0 || std::strcmp(mode, "unload") == 0)
            dlclose(plugin);
        return 0;
    };
    if (leak)
        return run();
    QApplication app(argc, argv);
    return run();
}
