file(REMOVE_RECURSE
  "../../bin/drivers_bench"
  "../../bin/drivers_bench.pdb"
  "CMakeFiles/drivers_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/drivers_bench_autogen.dir/ParseCache.txt"
  "drivers_bench_autogen"
  "CMakeFiles/drivers_bench.dir/DriverFetchBench.cpp.o"
  "CMakeFiles/drivers_bench.dir/DriverFetchBench.cpp.o.d"
  "CMakeFiles/drivers_bench.dir/drivers_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/drivers_bench.dir/drivers_bench_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/drivers_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
