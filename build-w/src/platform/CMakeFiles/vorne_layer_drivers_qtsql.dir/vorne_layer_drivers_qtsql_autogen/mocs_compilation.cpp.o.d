src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/vorne_layer_drivers_qtsql_autogen/mocs_compilation.cpp.o: \
 vorne_layer_drivers_qtsql_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
