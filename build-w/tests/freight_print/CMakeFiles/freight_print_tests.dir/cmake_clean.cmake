file(REMOVE_RECURSE
  "../../bin/freight_print_tests"
  "../../bin/freight_print_tests.pdb"
  "CMakeFiles/freight_print_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/freight_print_tests_autogen.dir/ParseCache.txt"
  "freight_print_tests_autogen"
  "CMakeFiles/freight_print_tests.dir/FreightBillScreenTest.cpp.o"
  "CMakeFiles/freight_print_tests.dir/FreightBillScreenTest.cpp.o.d"
  "CMakeFiles/freight_print_tests.dir/FreightFixture.cpp.o"
  "CMakeFiles/freight_print_tests.dir/FreightFixture.cpp.o.d"
  "CMakeFiles/freight_print_tests.dir/LayoutTest.cpp.o"
  "CMakeFiles/freight_print_tests.dir/LayoutTest.cpp.o.d"
  "CMakeFiles/freight_print_tests.dir/PrintRunTest.cpp.o"
  "CMakeFiles/freight_print_tests.dir/PrintRunTest.cpp.o.d"
  "CMakeFiles/freight_print_tests.dir/PrinterModelTest.cpp.o"
  "CMakeFiles/freight_print_tests.dir/PrinterModelTest.cpp.o.d"
  "CMakeFiles/freight_print_tests.dir/freight_print_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/freight_print_tests.dir/freight_print_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/freight_print_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
