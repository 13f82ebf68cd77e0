
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/bench/webservices/WebServicesBench.cpp" "bench/webservices/CMakeFiles/webservices_bench.dir/WebServicesBench.cpp.o" "gcc" "bench/webservices/CMakeFiles/webservices_bench.dir/WebServicesBench.cpp.o.d"
  "/work/main/build-w/bench/webservices/webservices_bench_autogen/mocs_compilation.cpp" "bench/webservices/CMakeFiles/webservices_bench.dir/webservices_bench_autogen/mocs_compilation.cpp.o" "gcc" "bench/webservices/CMakeFiles/webservices_bench.dir/webservices_bench_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/webservices/CMakeFiles/vorne_webservices.dir/DependInfo.cmake"
  "/work/main/build-w/src/webservices/CMakeFiles/vorne_binding_parser.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
