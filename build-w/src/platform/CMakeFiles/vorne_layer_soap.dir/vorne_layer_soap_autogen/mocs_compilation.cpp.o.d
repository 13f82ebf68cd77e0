src/platform/CMakeFiles/vorne_layer_soap.dir/vorne_layer_soap_autogen/mocs_compilation.cpp.o: \
 vorne_layer_soap_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h
