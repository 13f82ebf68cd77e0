src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/vorne_layer_drivers_sqlite_autogen/mocs_compilation.cpp.o: \
 vorne_layer_drivers_sqlite_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
