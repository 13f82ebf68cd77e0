src/platform/CMakeFiles/vorne_layer_core.dir/vorne_layer_core_autogen/mocs_compilation.cpp.o: \
 vorne_layer_core_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h
