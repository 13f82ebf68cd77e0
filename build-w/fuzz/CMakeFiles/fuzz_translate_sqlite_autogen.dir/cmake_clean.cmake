file(REMOVE_RECURSE
  "CMakeFiles/fuzz_translate_sqlite_autogen"
  "fuzz_translate_sqlite_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_translate_sqlite_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
