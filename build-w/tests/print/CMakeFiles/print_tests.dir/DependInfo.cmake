
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/print/DotMatrixPrinterTest.cpp" "tests/print/CMakeFiles/print_tests.dir/DotMatrixPrinterTest.cpp.o" "gcc" "tests/print/CMakeFiles/print_tests.dir/DotMatrixPrinterTest.cpp.o.d"
  "/work/main/tests/print/EscPRendererTest.cpp" "tests/print/CMakeFiles/print_tests.dir/EscPRendererTest.cpp.o" "gcc" "tests/print/CMakeFiles/print_tests.dir/EscPRendererTest.cpp.o.d"
  "/work/main/tests/print/PrintOutputTest.cpp" "tests/print/CMakeFiles/print_tests.dir/PrintOutputTest.cpp.o" "gcc" "tests/print/CMakeFiles/print_tests.dir/PrintOutputTest.cpp.o.d"
  "/work/main/tests/print/TextGridRendererTest.cpp" "tests/print/CMakeFiles/print_tests.dir/TextGridRendererTest.cpp.o" "gcc" "tests/print/CMakeFiles/print_tests.dir/TextGridRendererTest.cpp.o.d"
  "/work/main/build-w/tests/print/print_tests_autogen/mocs_compilation.cpp" "tests/print/CMakeFiles/print_tests.dir/print_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/print/CMakeFiles/print_tests.dir/print_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
