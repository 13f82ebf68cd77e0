file(REMOVE_RECURSE
  "CMakeFiles/webservices_bench_autogen"
  "webservices_bench_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/webservices_bench_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
