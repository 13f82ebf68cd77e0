file(REMOVE_RECURSE
  "../../bin/plugin_contract_tests"
  "../../bin/plugin_contract_tests.pdb"
  "CMakeFiles/plugin_contract_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/plugin_contract_tests_autogen.dir/ParseCache.txt"
  "plugin_contract_tests_autogen"
  "CMakeFiles/plugin_contract_tests.dir/PluginContractTest.cpp.o"
  "CMakeFiles/plugin_contract_tests.dir/PluginContractTest.cpp.o.d"
  "CMakeFiles/plugin_contract_tests.dir/plugin_contract_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/plugin_contract_tests.dir/plugin_contract_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/plugin_contract_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
