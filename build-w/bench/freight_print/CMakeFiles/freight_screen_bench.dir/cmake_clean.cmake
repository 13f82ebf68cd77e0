file(REMOVE_RECURSE
  "../../bin/freight_screen_bench"
  "../../bin/freight_screen_bench.pdb"
  "CMakeFiles/freight_screen_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/freight_screen_bench_autogen.dir/ParseCache.txt"
  "freight_screen_bench_autogen"
  "CMakeFiles/freight_screen_bench.dir/FreightScreenBench.cpp.o"
  "CMakeFiles/freight_screen_bench.dir/FreightScreenBench.cpp.o.d"
  "CMakeFiles/freight_screen_bench.dir/freight_screen_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/freight_screen_bench.dir/freight_screen_bench_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/freight_screen_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
