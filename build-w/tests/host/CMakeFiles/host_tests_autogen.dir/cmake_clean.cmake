file(REMOVE_RECURSE
  "CMakeFiles/host_tests_autogen"
  "host_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/host_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
