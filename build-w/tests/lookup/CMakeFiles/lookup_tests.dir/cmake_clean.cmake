file(REMOVE_RECURSE
  "../../bin/lookup_tests"
  "../../bin/lookup_tests.pdb"
  "CMakeFiles/lookup_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/lookup_tests_autogen.dir/ParseCache.txt"
  "lookup_tests_autogen"
  "CMakeFiles/lookup_tests.dir/FiltroGlobalTest.cpp.o"
  "CMakeFiles/lookup_tests.dir/FiltroGlobalTest.cpp.o.d"
  "CMakeFiles/lookup_tests.dir/FiltroSqlTest.cpp.o"
  "CMakeFiles/lookup_tests.dir/FiltroSqlTest.cpp.o.d"
  "CMakeFiles/lookup_tests.dir/lookup_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/lookup_tests.dir/lookup_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/lookup_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
