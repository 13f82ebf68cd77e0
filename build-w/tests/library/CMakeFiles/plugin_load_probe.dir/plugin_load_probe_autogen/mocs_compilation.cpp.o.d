tests/library/CMakeFiles/plugin_load_probe.dir/plugin_load_probe_autogen/mocs_compilation.cpp.o: \
 plugin_load_probe_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
