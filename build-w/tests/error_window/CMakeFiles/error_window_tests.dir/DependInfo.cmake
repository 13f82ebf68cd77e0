
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/error_window/AccountingScreenTest.cpp" "tests/error_window/CMakeFiles/error_window_tests.dir/AccountingScreenTest.cpp.o" "gcc" "tests/error_window/CMakeFiles/error_window_tests.dir/AccountingScreenTest.cpp.o.d"
  "/work/main/tests/error_window/ErrorWindowTest.cpp" "tests/error_window/CMakeFiles/error_window_tests.dir/ErrorWindowTest.cpp.o" "gcc" "tests/error_window/CMakeFiles/error_window_tests.dir/ErrorWindowTest.cpp.o.d"
  "/work/main/build-w/tests/error_window/error_window_tests_autogen/mocs_compilation.cpp" "tests/error_window/CMakeFiles/error_window_tests.dir/error_window_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/error_window/CMakeFiles/error_window_tests.dir/error_window_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/library/CMakeFiles/vorne_library.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/DependInfo.cmake"
  "/work/main/build-w/src/accounting/CMakeFiles/vorne_accounting.dir/DependInfo.cmake"
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
