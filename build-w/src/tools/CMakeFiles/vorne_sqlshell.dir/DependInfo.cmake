
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/tools/ResultTable.cpp" "src/tools/CMakeFiles/vorne_sqlshell.dir/ResultTable.cpp.o" "gcc" "src/tools/CMakeFiles/vorne_sqlshell.dir/ResultTable.cpp.o.d"
  "/work/main/src/tools/SqlShell.cpp" "src/tools/CMakeFiles/vorne_sqlshell.dir/SqlShell.cpp.o" "gcc" "src/tools/CMakeFiles/vorne_sqlshell.dir/SqlShell.cpp.o.d"
  "/work/main/build-w/src/tools/vorne_sqlshell_autogen/mocs_compilation.cpp" "src/tools/CMakeFiles/vorne_sqlshell.dir/vorne_sqlshell_autogen/mocs_compilation.cpp.o" "gcc" "src/tools/CMakeFiles/vorne_sqlshell.dir/vorne_sqlshell_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
