
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/crash/BusyAndDamageTest.cpp" "tests/crash/CMakeFiles/crash_tests.dir/BusyAndDamageTest.cpp.o" "gcc" "tests/crash/CMakeFiles/crash_tests.dir/BusyAndDamageTest.cpp.o.d"
  "/work/main/tests/crash/FaultInjectionTest.cpp" "tests/crash/CMakeFiles/crash_tests.dir/FaultInjectionTest.cpp.o" "gcc" "tests/crash/CMakeFiles/crash_tests.dir/FaultInjectionTest.cpp.o.d"
  "/work/main/tests/crash/FaultVfs.cpp" "tests/crash/CMakeFiles/crash_tests.dir/FaultVfs.cpp.o" "gcc" "tests/crash/CMakeFiles/crash_tests.dir/FaultVfs.cpp.o.d"
  "/work/main/tests/crash/KillLoopTest.cpp" "tests/crash/CMakeFiles/crash_tests.dir/KillLoopTest.cpp.o" "gcc" "tests/crash/CMakeFiles/crash_tests.dir/KillLoopTest.cpp.o.d"
  "/work/main/tests/crash/SaveWorkload.cpp" "tests/crash/CMakeFiles/crash_tests.dir/SaveWorkload.cpp.o" "gcc" "tests/crash/CMakeFiles/crash_tests.dir/SaveWorkload.cpp.o.d"
  "/work/main/build-w/tests/crash/crash_tests_autogen/mocs_compilation.cpp" "tests/crash/CMakeFiles/crash_tests.dir/crash_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/crash/CMakeFiles/crash_tests.dir/crash_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
