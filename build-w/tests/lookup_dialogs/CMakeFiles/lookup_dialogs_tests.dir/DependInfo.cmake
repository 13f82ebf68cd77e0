
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/lookup_dialogs/LookupFixture.cpp" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/LookupFixture.cpp.o" "gcc" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/LookupFixture.cpp.o.d"
  "/work/main/tests/lookup_dialogs/PesquisaGlobalTest.cpp" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaGlobalTest.cpp.o" "gcc" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaGlobalTest.cpp.o.d"
  "/work/main/tests/lookup_dialogs/PesquisaPorCampoTest.cpp" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaPorCampoTest.cpp.o" "gcc" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaPorCampoTest.cpp.o.d"
  "/work/main/tests/lookup_dialogs/PesquisaReportTest.cpp" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaReportTest.cpp.o" "gcc" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaReportTest.cpp.o.d"
  "/work/main/tests/lookup_dialogs/PesquisaSqlTest.cpp" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaSqlTest.cpp.o" "gcc" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/PesquisaSqlTest.cpp.o.d"
  "/work/main/build-w/tests/lookup_dialogs/lookup_dialogs_tests_autogen/mocs_compilation.cpp" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/lookup_dialogs_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/lookup_dialogs/CMakeFiles/lookup_dialogs_tests.dir/lookup_dialogs_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_erp.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
