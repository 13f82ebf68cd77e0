
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/drivers/DriverFixture.cpp" "tests/drivers/CMakeFiles/drivers_tests.dir/DriverFixture.cpp.o" "gcc" "tests/drivers/CMakeFiles/drivers_tests.dir/DriverFixture.cpp.o.d"
  "/work/main/tests/drivers/OracleTranslatorTest.cpp" "tests/drivers/CMakeFiles/drivers_tests.dir/OracleTranslatorTest.cpp.o" "gcc" "tests/drivers/CMakeFiles/drivers_tests.dir/OracleTranslatorTest.cpp.o.d"
  "/work/main/tests/drivers/SqliteConnectionTest.cpp" "tests/drivers/CMakeFiles/drivers_tests.dir/SqliteConnectionTest.cpp.o" "gcc" "tests/drivers/CMakeFiles/drivers_tests.dir/SqliteConnectionTest.cpp.o.d"
  "/work/main/build-w/tests/drivers/drivers_tests_autogen/mocs_compilation.cpp" "tests/drivers/CMakeFiles/drivers_tests.dir/drivers_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/drivers/CMakeFiles/drivers_tests.dir/drivers_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main_nogui.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform_nogui.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
