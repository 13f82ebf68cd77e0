file(REMOVE_RECURSE
  "../../bin/webservices_bench"
  "../../bin/webservices_bench.pdb"
  "CMakeFiles/webservices_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/webservices_bench_autogen.dir/ParseCache.txt"
  "webservices_bench_autogen"
  "CMakeFiles/webservices_bench.dir/WebServicesBench.cpp.o"
  "CMakeFiles/webservices_bench.dir/WebServicesBench.cpp.o.d"
  "CMakeFiles/webservices_bench.dir/webservices_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/webservices_bench.dir/webservices_bench_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/webservices_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
