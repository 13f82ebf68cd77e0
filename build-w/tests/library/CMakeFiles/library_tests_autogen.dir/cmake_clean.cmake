file(REMOVE_RECURSE
  "CMakeFiles/library_tests_autogen"
  "library_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/library_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
