file(REMOVE_RECURSE
  "CMakeFiles/drivers_tests_autogen"
  "drivers_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/drivers_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
