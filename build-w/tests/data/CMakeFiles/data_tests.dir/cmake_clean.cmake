file(REMOVE_RECURSE
  "../../bin/data_tests"
  "../../bin/data_tests.pdb"
  "CMakeFiles/data_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/data_tests_autogen.dir/ParseCache.txt"
  "data_tests_autogen"
  "CMakeFiles/data_tests.dir/DataSetTest.cpp.o"
  "CMakeFiles/data_tests.dir/DataSetTest.cpp.o.d"
  "CMakeFiles/data_tests.dir/DatabaseTest.cpp.o"
  "CMakeFiles/data_tests.dir/DatabaseTest.cpp.o.d"
  "CMakeFiles/data_tests.dir/FormatTest.cpp.o"
  "CMakeFiles/data_tests.dir/FormatTest.cpp.o.d"
  "CMakeFiles/data_tests.dir/SqlTextTest.cpp.o"
  "CMakeFiles/data_tests.dir/SqlTextTest.cpp.o.d"
  "CMakeFiles/data_tests.dir/data_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/data_tests.dir/data_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/data_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
