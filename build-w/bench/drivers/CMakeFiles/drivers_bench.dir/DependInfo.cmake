
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/bench/drivers/DriverFetchBench.cpp" "bench/drivers/CMakeFiles/drivers_bench.dir/DriverFetchBench.cpp.o" "gcc" "bench/drivers/CMakeFiles/drivers_bench.dir/DriverFetchBench.cpp.o.d"
  "/work/main/build-w/bench/drivers/drivers_bench_autogen/mocs_compilation.cpp" "bench/drivers/CMakeFiles/drivers_bench.dir/drivers_bench_autogen/mocs_compilation.cpp.o" "gcc" "bench/drivers/CMakeFiles/drivers_bench.dir/drivers_bench_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
