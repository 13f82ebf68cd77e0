
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/webservices/BindingTablesTest.cpp" "tests/webservices/CMakeFiles/webservices_tests.dir/BindingTablesTest.cpp.o" "gcc" "tests/webservices/CMakeFiles/webservices_tests.dir/BindingTablesTest.cpp.o.d"
  "/work/main/tests/webservices/BindingsTest.cpp" "tests/webservices/CMakeFiles/webservices_tests.dir/BindingsTest.cpp.o" "gcc" "tests/webservices/CMakeFiles/webservices_tests.dir/BindingsTest.cpp.o.d"
  "/work/main/tests/webservices/EnvelopeTest.cpp" "tests/webservices/CMakeFiles/webservices_tests.dir/EnvelopeTest.cpp.o" "gcc" "tests/webservices/CMakeFiles/webservices_tests.dir/EnvelopeTest.cpp.o.d"
  "/work/main/tests/webservices/FieldMapTest.cpp" "tests/webservices/CMakeFiles/webservices_tests.dir/FieldMapTest.cpp.o" "gcc" "tests/webservices/CMakeFiles/webservices_tests.dir/FieldMapTest.cpp.o.d"
  "/work/main/tests/webservices/RegistryTest.cpp" "tests/webservices/CMakeFiles/webservices_tests.dir/RegistryTest.cpp.o" "gcc" "tests/webservices/CMakeFiles/webservices_tests.dir/RegistryTest.cpp.o.d"
  "/work/main/tests/webservices/RemotableTest.cpp" "tests/webservices/CMakeFiles/webservices_tests.dir/RemotableTest.cpp.o" "gcc" "tests/webservices/CMakeFiles/webservices_tests.dir/RemotableTest.cpp.o.d"
  "/work/main/build-w/tests/webservices/webservices_tests_autogen/mocs_compilation.cpp" "tests/webservices/CMakeFiles/webservices_tests.dir/webservices_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/webservices/CMakeFiles/webservices_tests.dir/webservices_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/webservices/CMakeFiles/vorne_webservices.dir/DependInfo.cmake"
  "/work/main/build-w/src/webservices/CMakeFiles/vorne_binding_parser.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
