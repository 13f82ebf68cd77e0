file(REMOVE_RECURSE
  "CMakeFiles/error_window_tests_autogen"
  "error_window_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/error_window_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
