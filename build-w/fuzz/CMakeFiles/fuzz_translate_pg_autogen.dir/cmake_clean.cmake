file(REMOVE_RECURSE
  "CMakeFiles/fuzz_translate_pg_autogen"
  "fuzz_translate_pg_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_translate_pg_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
