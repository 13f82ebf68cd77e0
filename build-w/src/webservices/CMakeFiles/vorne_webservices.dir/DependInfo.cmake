
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/webservices/BankSlipJson.cpp" "src/webservices/CMakeFiles/vorne_webservices.dir/BankSlipJson.cpp.o" "gcc" "src/webservices/CMakeFiles/vorne_webservices.dir/BankSlipJson.cpp.o.d"
  "/work/main/build-w/src/webservices/BindingTables.cpp" "src/webservices/CMakeFiles/vorne_webservices.dir/BindingTables.cpp.o" "gcc" "src/webservices/CMakeFiles/vorne_webservices.dir/BindingTables.cpp.o.d"
  "/work/main/src/webservices/Bindings.cpp" "src/webservices/CMakeFiles/vorne_webservices.dir/Bindings.cpp.o" "gcc" "src/webservices/CMakeFiles/vorne_webservices.dir/Bindings.cpp.o.d"
  "/work/main/src/webservices/SoapOperation.cpp" "src/webservices/CMakeFiles/vorne_webservices.dir/SoapOperation.cpp.o" "gcc" "src/webservices/CMakeFiles/vorne_webservices.dir/SoapOperation.cpp.o.d"
  "/work/main/src/webservices/UDeDadosParaJSON.cpp" "src/webservices/CMakeFiles/vorne_webservices.dir/UDeDadosParaJSON.cpp.o" "gcc" "src/webservices/CMakeFiles/vorne_webservices.dir/UDeDadosParaJSON.cpp.o.d"
  "/work/main/src/webservices/XmlValueCodec.cpp" "src/webservices/CMakeFiles/vorne_webservices.dir/XmlValueCodec.cpp.o" "gcc" "src/webservices/CMakeFiles/vorne_webservices.dir/XmlValueCodec.cpp.o.d"
  "/work/main/build-w/src/webservices/vorne_webservices_autogen/mocs_compilation.cpp" "src/webservices/CMakeFiles/vorne_webservices.dir/vorne_webservices_autogen/mocs_compilation.cpp.o" "gcc" "src/webservices/CMakeFiles/vorne_webservices.dir/vorne_webservices_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/webservices/CMakeFiles/vorne_binding_parser.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
