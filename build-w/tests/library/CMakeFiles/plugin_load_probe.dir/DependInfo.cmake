
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/library/plugin_load_probe.c" "tests/library/CMakeFiles/plugin_load_probe.dir/plugin_load_probe.c.o" "gcc" "tests/library/CMakeFiles/plugin_load_probe.dir/plugin_load_probe.c.o.d"
  "/work/main/build-w/tests/library/plugin_load_probe_autogen/mocs_compilation.cpp" "tests/library/CMakeFiles/plugin_load_probe.dir/plugin_load_probe_autogen/mocs_compilation.cpp.o" "gcc" "tests/library/CMakeFiles/plugin_load_probe.dir/plugin_load_probe_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
