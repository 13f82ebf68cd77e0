file(REMOVE_RECURSE
  "../../bin/data_bench"
  "../../bin/data_bench.pdb"
  "CMakeFiles/data_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/data_bench_autogen.dir/ParseCache.txt"
  "data_bench_autogen"
  "CMakeFiles/data_bench.dir/DataSetOpenBench.cpp.o"
  "CMakeFiles/data_bench.dir/DataSetOpenBench.cpp.o.d"
  "CMakeFiles/data_bench.dir/data_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/data_bench.dir/data_bench_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/data_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
