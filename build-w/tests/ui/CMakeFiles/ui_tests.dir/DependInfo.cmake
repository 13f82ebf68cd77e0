
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/ui/ApplicationTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/ApplicationTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/ApplicationTest.cpp.o.d"
  "/work/main/tests/ui/DBGridTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/DBGridTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/DBGridTest.cpp.o.d"
  "/work/main/tests/ui/DataControlsTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/DataControlsTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/DataControlsTest.cpp.o.d"
  "/work/main/tests/ui/FormTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/FormTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/FormTest.cpp.o.d"
  "/work/main/tests/ui/LangTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/LangTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/LangTest.cpp.o.d"
  "/work/main/build-w/tests/ui/ui_tests_autogen/mocs_compilation.cpp" "tests/ui/CMakeFiles/ui_tests.dir/ui_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/ui_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
