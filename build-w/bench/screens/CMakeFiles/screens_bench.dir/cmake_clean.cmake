file(REMOVE_RECURSE
  "../../bin/screens_bench"
  "../../bin/screens_bench.pdb"
  "CMakeFiles/screens_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/screens_bench_autogen.dir/ParseCache.txt"
  "screens_bench_autogen"
  "CMakeFiles/screens_bench.dir/ScreensBench.cpp.o"
  "CMakeFiles/screens_bench.dir/ScreensBench.cpp.o.d"
  "CMakeFiles/screens_bench.dir/screens_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/screens_bench.dir/screens_bench_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/screens_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
