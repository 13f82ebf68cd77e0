
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/data/DataSetTest.cpp" "tests/data/CMakeFiles/data_tests.dir/DataSetTest.cpp.o" "gcc" "tests/data/CMakeFiles/data_tests.dir/DataSetTest.cpp.o.d"
  "/work/main/tests/data/DatabaseTest.cpp" "tests/data/CMakeFiles/data_tests.dir/DatabaseTest.cpp.o" "gcc" "tests/data/CMakeFiles/data_tests.dir/DatabaseTest.cpp.o.d"
  "/work/main/tests/data/FormatTest.cpp" "tests/data/CMakeFiles/data_tests.dir/FormatTest.cpp.o" "gcc" "tests/data/CMakeFiles/data_tests.dir/FormatTest.cpp.o.d"
  "/work/main/tests/data/SqlTextTest.cpp" "tests/data/CMakeFiles/data_tests.dir/SqlTextTest.cpp.o" "gcc" "tests/data/CMakeFiles/data_tests.dir/SqlTextTest.cpp.o.d"
  "/work/main/build-w/tests/data/data_tests_autogen/mocs_compilation.cpp" "tests/data/CMakeFiles/data_tests.dir/data_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/data/CMakeFiles/data_tests.dir/data_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main_nogui.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform_nogui.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
