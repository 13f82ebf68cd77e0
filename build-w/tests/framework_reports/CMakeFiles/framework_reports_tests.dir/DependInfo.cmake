
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/framework_reports/ListagemTest.cpp" "tests/framework_reports/CMakeFiles/framework_reports_tests.dir/ListagemTest.cpp.o" "gcc" "tests/framework_reports/CMakeFiles/framework_reports_tests.dir/ListagemTest.cpp.o.d"
  "/work/main/tests/framework_reports/SingleFormTest.cpp" "tests/framework_reports/CMakeFiles/framework_reports_tests.dir/SingleFormTest.cpp.o" "gcc" "tests/framework_reports/CMakeFiles/framework_reports_tests.dir/SingleFormTest.cpp.o.d"
  "/work/main/build-w/tests/framework_reports/framework_reports_tests_autogen/mocs_compilation.cpp" "tests/framework_reports/CMakeFiles/framework_reports_tests.dir/framework_reports_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/framework_reports/CMakeFiles/framework_reports_tests.dir/framework_reports_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
