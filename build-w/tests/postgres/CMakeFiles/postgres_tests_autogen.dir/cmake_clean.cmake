file(REMOVE_RECURSE
  "CMakeFiles/postgres_tests_autogen"
  "postgres_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/postgres_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
