file(REMOVE_RECURSE
  "CMakeFiles/data_bench_autogen"
  "data_bench_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/data_bench_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
