file(REMOVE_RECURSE
  "../../bin/error_window_tests"
  "../../bin/error_window_tests.pdb"
  "CMakeFiles/error_window_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/error_window_tests_autogen.dir/ParseCache.txt"
  "error_window_tests_autogen"
  "CMakeFiles/error_window_tests.dir/AccountingScreenTest.cpp.o"
  "CMakeFiles/error_window_tests.dir/AccountingScreenTest.cpp.o.d"
  "CMakeFiles/error_window_tests.dir/ErrorWindowTest.cpp.o"
  "CMakeFiles/error_window_tests.dir/ErrorWindowTest.cpp.o.d"
  "CMakeFiles/error_window_tests.dir/error_window_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/error_window_tests.dir/error_window_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/error_window_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
