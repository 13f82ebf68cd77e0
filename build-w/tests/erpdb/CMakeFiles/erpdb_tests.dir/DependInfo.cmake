
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/erpdb/ErpDemoDataTest.cpp" "tests/erpdb/CMakeFiles/erpdb_tests.dir/ErpDemoDataTest.cpp.o" "gcc" "tests/erpdb/CMakeFiles/erpdb_tests.dir/ErpDemoDataTest.cpp.o.d"
  "/work/main/tests/erpdb/ErpRoutinesTest.cpp" "tests/erpdb/CMakeFiles/erpdb_tests.dir/ErpRoutinesTest.cpp.o" "gcc" "tests/erpdb/CMakeFiles/erpdb_tests.dir/ErpRoutinesTest.cpp.o.d"
  "/work/main/tests/erpdb/ErpStatementsTest.cpp" "tests/erpdb/CMakeFiles/erpdb_tests.dir/ErpStatementsTest.cpp.o" "gcc" "tests/erpdb/CMakeFiles/erpdb_tests.dir/ErpStatementsTest.cpp.o.d"
  "/work/main/tests/erpdb/InstallationSettingsTest.cpp" "tests/erpdb/CMakeFiles/erpdb_tests.dir/InstallationSettingsTest.cpp.o" "gcc" "tests/erpdb/CMakeFiles/erpdb_tests.dir/InstallationSettingsTest.cpp.o.d"
  "/work/main/tests/erpdb/SqlShellTest.cpp" "tests/erpdb/CMakeFiles/erpdb_tests.dir/SqlShellTest.cpp.o" "gcc" "tests/erpdb/CMakeFiles/erpdb_tests.dir/SqlShellTest.cpp.o.d"
  "/work/main/build-w/tests/erpdb/erpdb_tests_autogen/mocs_compilation.cpp" "tests/erpdb/CMakeFiles/erpdb_tests.dir/erpdb_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/erpdb/CMakeFiles/erpdb_tests.dir/erpdb_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/tools/CMakeFiles/vorne_sqlshell.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
