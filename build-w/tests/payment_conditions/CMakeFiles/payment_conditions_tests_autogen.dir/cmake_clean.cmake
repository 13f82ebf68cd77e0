file(REMOVE_RECURSE
  "CMakeFiles/payment_conditions_tests_autogen"
  "payment_conditions_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/payment_conditions_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
