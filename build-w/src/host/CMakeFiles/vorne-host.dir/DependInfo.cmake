
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/host/main.cpp" "src/host/CMakeFiles/vorne-host.dir/main.cpp.o" "gcc" "src/host/CMakeFiles/vorne-host.dir/main.cpp.o.d"
  "/work/main/build-w/src/host/vorne-host_autogen/mocs_compilation.cpp" "src/host/CMakeFiles/vorne-host.dir/vorne-host_autogen/mocs_compilation.cpp.o" "gcc" "src/host/CMakeFiles/vorne-host.dir/vorne-host_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/host/CMakeFiles/vorne_host.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/freight_print/CMakeFiles/vorne_freight_print.dir/DependInfo.cmake"
  "/work/main/build-w/src/host/samples/CMakeFiles/vorne_host_samples.dir/DependInfo.cmake"
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
