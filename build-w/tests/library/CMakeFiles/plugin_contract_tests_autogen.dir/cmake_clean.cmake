file(REMOVE_RECURSE
  "CMakeFiles/plugin_contract_tests_autogen"
  "plugin_contract_tests_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/plugin_contract_tests_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
