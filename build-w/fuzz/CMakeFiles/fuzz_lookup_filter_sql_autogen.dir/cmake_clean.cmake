file(REMOVE_RECURSE
  "CMakeFiles/fuzz_lookup_filter_sql_autogen"
  "fuzz_lookup_filter_sql_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_lookup_filter_sql_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
