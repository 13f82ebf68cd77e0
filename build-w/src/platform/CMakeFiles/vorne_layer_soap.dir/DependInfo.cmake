
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/soap/InvokableRegistry.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/InvokableRegistry.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/InvokableRegistry.cpp.o.d"
  "/work/main/src/platform/soap/OptionsText.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/OptionsText.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/OptionsText.cpp.o.d"
  "/work/main/src/platform/soap/Remotable.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/Remotable.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/Remotable.cpp.o.d"
  "/work/main/src/platform/soap/RemotableClass.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/RemotableClass.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/RemotableClass.cpp.o.d"
  "/work/main/src/platform/soap/RemotableTypeRegistry.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/RemotableTypeRegistry.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/RemotableTypeRegistry.cpp.o.d"
  "/work/main/src/platform/soap/XSDateTime.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/XSDateTime.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/XSDateTime.cpp.o.d"
  "/work/main/src/platform/soap/XSDecimal.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/XSDecimal.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/soap/XSDecimal.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_soap_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_soap.dir/vorne_layer_soap_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_soap.dir/vorne_layer_soap_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
