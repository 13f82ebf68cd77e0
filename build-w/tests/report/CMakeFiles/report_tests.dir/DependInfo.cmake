
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/report/ReportFixture.cpp" "tests/report/CMakeFiles/report_tests.dir/ReportFixture.cpp.o" "gcc" "tests/report/CMakeFiles/report_tests.dir/ReportFixture.cpp.o.d"
  "/work/main/tests/report/ReportLayoutTest.cpp" "tests/report/CMakeFiles/report_tests.dir/ReportLayoutTest.cpp.o" "gcc" "tests/report/CMakeFiles/report_tests.dir/ReportLayoutTest.cpp.o.d"
  "/work/main/tests/report/ReportPreviewTest.cpp" "tests/report/CMakeFiles/report_tests.dir/ReportPreviewTest.cpp.o" "gcc" "tests/report/CMakeFiles/report_tests.dir/ReportPreviewTest.cpp.o.d"
  "/work/main/tests/report/ReportRenderTest.cpp" "tests/report/CMakeFiles/report_tests.dir/ReportRenderTest.cpp.o" "gcc" "tests/report/CMakeFiles/report_tests.dir/ReportRenderTest.cpp.o.d"
  "/work/main/build-w/tests/report/report_tests_autogen/mocs_compilation.cpp" "tests/report/CMakeFiles/report_tests.dir/report_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/report/CMakeFiles/report_tests.dir/report_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
