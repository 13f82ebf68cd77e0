file(REMOVE_RECURSE
  "../../bin/freight_print_bench"
  "../../bin/freight_print_bench.pdb"
  "CMakeFiles/freight_print_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/freight_print_bench_autogen.dir/ParseCache.txt"
  "freight_print_bench_autogen"
  "CMakeFiles/freight_print_bench.dir/FreightPrintBench.cpp.o"
  "CMakeFiles/freight_print_bench.dir/FreightPrintBench.cpp.o.d"
  "CMakeFiles/freight_print_bench.dir/freight_print_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/freight_print_bench.dir/freight_print_bench_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/freight_print_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
