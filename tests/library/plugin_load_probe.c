/* The smallest host: loads the plug-in, calls nothing and ends, with or without unloading it
   ("unload" as second argument). The process must end cleanly either way. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "uso: %s PLUGIN [unload]\n", argv[0]);
        return 2;
    }
    void* plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    if (argc > 2 && strcmp(argv[2], "unload") == 0)
        dlclose(plugin);
    return 0;
}
