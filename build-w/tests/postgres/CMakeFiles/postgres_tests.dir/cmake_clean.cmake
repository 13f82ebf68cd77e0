file(REMOVE_RECURSE
  "../../bin/postgres_tests"
  "../../bin/postgres_tests.pdb"
  "CMakeFiles/postgres_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/postgres_tests_autogen.dir/ParseCache.txt"
  "postgres_tests_autogen"
  "CMakeFiles/postgres_tests.dir/PgDriverTest.cpp.o"
  "CMakeFiles/postgres_tests.dir/PgDriverTest.cpp.o.d"
  "CMakeFiles/postgres_tests.dir/PgPaymentConditionsTest.cpp.o"
  "CMakeFiles/postgres_tests.dir/PgPaymentConditionsTest.cpp.o.d"
  "CMakeFiles/postgres_tests.dir/PgRoutinesTest.cpp.o"
  "CMakeFiles/postgres_tests.dir/PgRoutinesTest.cpp.o.d"
  "CMakeFiles/postgres_tests.dir/PgStatementsTest.cpp.o"
  "CMakeFiles/postgres_tests.dir/PgStatementsTest.cpp.o.d"
  "CMakeFiles/postgres_tests.dir/PgTestServer.cpp.o"
  "CMakeFiles/postgres_tests.dir/PgTestServer.cpp.o.d"
  "CMakeFiles/postgres_tests.dir/PgTranslatorTest.cpp.o"
  "CMakeFiles/postgres_tests.dir/PgTranslatorTest.cpp.o.d"
  "CMakeFiles/postgres_tests.dir/postgres_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/postgres_tests.dir/postgres_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/postgres_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
