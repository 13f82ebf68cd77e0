
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/freight_print/FreightBillScreenTest.cpp" "tests/freight_print/CMakeFiles/freight_print_tests.dir/FreightBillScreenTest.cpp.o" "gcc" "tests/freight_print/CMakeFiles/freight_print_tests.dir/FreightBillScreenTest.cpp.o.d"
  "/work/main/tests/freight_print/FreightFixture.cpp" "tests/freight_print/CMakeFiles/freight_print_tests.dir/FreightFixture.cpp.o" "gcc" "tests/freight_print/CMakeFiles/freight_print_tests.dir/FreightFixture.cpp.o.d"
  "/work/main/tests/freight_print/LayoutTest.cpp" "tests/freight_print/CMakeFiles/freight_print_tests.dir/LayoutTest.cpp.o" "gcc" "tests/freight_print/CMakeFiles/freight_print_tests.dir/LayoutTest.cpp.o.d"
  "/work/main/tests/freight_print/PrintRunTest.cpp" "tests/freight_print/CMakeFiles/freight_print_tests.dir/PrintRunTest.cpp.o" "gcc" "tests/freight_print/CMakeFiles/freight_print_tests.dir/PrintRunTest.cpp.o.d"
  "/work/main/tests/freight_print/PrinterModelTest.cpp" "tests/freight_print/CMakeFiles/freight_print_tests.dir/PrinterModelTest.cpp.o" "gcc" "tests/freight_print/CMakeFiles/freight_print_tests.dir/PrinterModelTest.cpp.o.d"
  "/work/main/build-w/tests/freight_print/freight_print_tests_autogen/mocs_compilation.cpp" "tests/freight_print/CMakeFiles/freight_print_tests.dir/freight_print_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/freight_print/CMakeFiles/freight_print_tests.dir/freight_print_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/freight_print/CMakeFiles/vorne_freight_print.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
