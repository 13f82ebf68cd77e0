file(REMOVE_RECURSE
  "CMakeFiles/freight_screen_bench_autogen"
  "freight_screen_bench_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/freight_screen_bench_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
