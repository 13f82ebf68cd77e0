file(REMOVE_RECURSE
  "../../bin/erpdb_tests"
  "../../bin/erpdb_tests.pdb"
  "CMakeFiles/erpdb_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/erpdb_tests_autogen.dir/ParseCache.txt"
  "erpdb_tests_autogen"
  "CMakeFiles/erpdb_tests.dir/ErpDemoDataTest.cpp.o"
  "CMakeFiles/erpdb_tests.dir/ErpDemoDataTest.cpp.o.d"
  "CMakeFiles/erpdb_tests.dir/ErpRoutinesTest.cpp.o"
  "CMakeFiles/erpdb_tests.dir/ErpRoutinesTest.cpp.o.d"
  "CMakeFiles/erpdb_tests.dir/ErpStatementsTest.cpp.o"
  "CMakeFiles/erpdb_tests.dir/ErpStatementsTest.cpp.o.d"
  "CMakeFiles/erpdb_tests.dir/InstallationSettingsTest.cpp.o"
  "CMakeFiles/erpdb_tests.dir/InstallationSettingsTest.cpp.o.d"
  "CMakeFiles/erpdb_tests.dir/SqlShellTest.cpp.o"
  "CMakeFiles/erpdb_tests.dir/SqlShellTest.cpp.o.d"
  "CMakeFiles/erpdb_tests.dir/erpdb_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/erpdb_tests.dir/erpdb_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/erpdb_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
