file(REMOVE_RECURSE
  "CMakeFiles/lookup_tests_autogen"
  "lookup_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/lookup_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
