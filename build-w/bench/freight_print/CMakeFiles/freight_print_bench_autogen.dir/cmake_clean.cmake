file(REMOVE_RECURSE
  "CMakeFiles/freight_print_bench_autogen"
  "freight_print_bench_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/freight_print_bench_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
