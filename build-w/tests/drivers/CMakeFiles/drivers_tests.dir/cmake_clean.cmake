file(REMOVE_RECURSE
  "../../bin/drivers_tests"
  "../../bin/drivers_tests.pdb"
  "CMakeFiles/drivers_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/drivers_tests_autogen.dir/ParseCache.txt"
  "drivers_tests_autogen"
  "CMakeFiles/drivers_tests.dir/DriverFixture.cpp.o"
  "CMakeFiles/drivers_tests.dir/DriverFixture.cpp.o.d"
  "CMakeFiles/drivers_tests.dir/OracleTranslatorTest.cpp.o"
  "CMakeFiles/drivers_tests.dir/OracleTranslatorTest.cpp.o.d"
  "CMakeFiles/drivers_tests.dir/SqliteConnectionTest.cpp.o"
  "CMakeFiles/drivers_tests.dir/SqliteConnectionTest.cpp.o.d"
  "CMakeFiles/drivers_tests.dir/drivers_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/drivers_tests.dir/drivers_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/drivers_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
