file(REMOVE_RECURSE
  "../../bin/library_tests"
  "../../bin/library_tests.pdb"
  "CMakeFiles/library_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/library_tests_autogen.dir/ParseCache.txt"
  "library_tests_autogen"
  "CMakeFiles/library_tests.dir/HandOverTest.cpp.o"
  "CMakeFiles/library_tests.dir/HandOverTest.cpp.o.d"
  "CMakeFiles/library_tests.dir/ServicesTest.cpp.o"
  "CMakeFiles/library_tests.dir/ServicesTest.cpp.o.d"
  "CMakeFiles/library_tests.dir/library_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/library_tests.dir/library_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/library_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
