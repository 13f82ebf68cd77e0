
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/framework/DetailGridTest.cpp" "tests/framework/CMakeFiles/framework_tests.dir/DetailGridTest.cpp.o" "gcc" "tests/framework/CMakeFiles/framework_tests.dir/DetailGridTest.cpp.o.d"
  "/work/main/tests/framework/EntryGridTest.cpp" "tests/framework/CMakeFiles/framework_tests.dir/EntryGridTest.cpp.o" "gcc" "tests/framework/CMakeFiles/framework_tests.dir/EntryGridTest.cpp.o.d"
  "/work/main/tests/framework/FrameworkFixture.cpp" "tests/framework/CMakeFiles/framework_tests.dir/FrameworkFixture.cpp.o" "gcc" "tests/framework/CMakeFiles/framework_tests.dir/FrameworkFixture.cpp.o.d"
  "/work/main/tests/framework/JanelasTest.cpp" "tests/framework/CMakeFiles/framework_tests.dir/JanelasTest.cpp.o" "gcc" "tests/framework/CMakeFiles/framework_tests.dir/JanelasTest.cpp.o.d"
  "/work/main/tests/framework/OrdenaColunaTest.cpp" "tests/framework/CMakeFiles/framework_tests.dir/OrdenaColunaTest.cpp.o" "gcc" "tests/framework/CMakeFiles/framework_tests.dir/OrdenaColunaTest.cpp.o.d"
  "/work/main/tests/framework/SampleScreenTest.cpp" "tests/framework/CMakeFiles/framework_tests.dir/SampleScreenTest.cpp.o" "gcc" "tests/framework/CMakeFiles/framework_tests.dir/SampleScreenTest.cpp.o.d"
  "/work/main/build-w/tests/framework/framework_tests_autogen/mocs_compilation.cpp" "tests/framework/CMakeFiles/framework_tests.dir/framework_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/framework/CMakeFiles/framework_tests.dir/framework_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/host/samples/CMakeFiles/vorne_host_samples.dir/DependInfo.cmake"
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_erp.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
