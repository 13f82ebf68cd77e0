file(REMOVE_RECURSE
  "../../bin/framework_reports_tests"
  "../../bin/framework_reports_tests.pdb"
  "CMakeFiles/framework_reports_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/framework_reports_tests_autogen.dir/ParseCache.txt"
  "framework_reports_tests_autogen"
  "CMakeFiles/framework_reports_tests.dir/ListagemTest.cpp.o"
  "CMakeFiles/framework_reports_tests.dir/ListagemTest.cpp.o.d"
  "CMakeFiles/framework_reports_tests.dir/SingleFormTest.cpp.o"
  "CMakeFiles/framework_reports_tests.dir/SingleFormTest.cpp.o.d"
  "CMakeFiles/framework_reports_tests.dir/framework_reports_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/framework_reports_tests.dir/framework_reports_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/framework_reports_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
