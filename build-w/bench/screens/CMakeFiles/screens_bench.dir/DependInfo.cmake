
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/bench/screens/ScreensBench.cpp" "bench/screens/CMakeFiles/screens_bench.dir/ScreensBench.cpp.o" "gcc" "bench/screens/CMakeFiles/screens_bench.dir/ScreensBench.cpp.o.d"
  "/work/main/build-w/bench/screens/screens_bench_autogen/mocs_compilation.cpp" "bench/screens/CMakeFiles/screens_bench.dir/screens_bench_autogen/mocs_compilation.cpp.o" "gcc" "bench/screens/CMakeFiles/screens_bench.dir/screens_bench_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
