file(REMOVE_RECURSE
  "../bin/fuzz_lookup_filter_sql"
  "../bin/fuzz_lookup_filter_sql.pdb"
  "CMakeFiles/fuzz_lookup_filter_sql_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_lookup_filter_sql_autogen.dir/ParseCache.txt"
  "fuzz_lookup_filter_sql_autogen"
  "CMakeFiles/fuzz_lookup_filter_sql.dir/LookupFilterSqlFuzz.cpp.o"
  "CMakeFiles/fuzz_lookup_filter_sql.dir/LookupFilterSqlFuzz.cpp.o.d"
  "CMakeFiles/fuzz_lookup_filter_sql.dir/ReplayMain.cpp.o"
  "CMakeFiles/fuzz_lookup_filter_sql.dir/ReplayMain.cpp.o.d"
  "CMakeFiles/fuzz_lookup_filter_sql.dir/fuzz_lookup_filter_sql_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_lookup_filter_sql.dir/fuzz_lookup_filter_sql_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_lookup_filter_sql.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
