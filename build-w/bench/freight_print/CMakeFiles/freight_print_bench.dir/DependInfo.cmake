
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/bench/freight_print/FreightPrintBench.cpp" "bench/freight_print/CMakeFiles/freight_print_bench.dir/FreightPrintBench.cpp.o" "gcc" "bench/freight_print/CMakeFiles/freight_print_bench.dir/FreightPrintBench.cpp.o.d"
  "/work/main/build-w/bench/freight_print/freight_print_bench_autogen/mocs_compilation.cpp" "bench/freight_print/CMakeFiles/freight_print_bench.dir/freight_print_bench_autogen/mocs_compilation.cpp.o" "gcc" "bench/freight_print/CMakeFiles/freight_print_bench.dir/freight_print_bench_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/freight_print/CMakeFiles/vorne_freight_print.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
