
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/support/test_main.cpp" "tests/support/CMakeFiles/vorne_test_main_nogui.dir/test_main.cpp.o" "gcc" "tests/support/CMakeFiles/vorne_test_main_nogui.dir/test_main.cpp.o.d"
  "/work/main/build-w/tests/support/vorne_test_main_nogui_autogen/mocs_compilation.cpp" "tests/support/CMakeFiles/vorne_test_main_nogui.dir/vorne_test_main_nogui_autogen/mocs_compilation.cpp.o" "gcc" "tests/support/CMakeFiles/vorne_test_main_nogui.dir/vorne_test_main_nogui_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
