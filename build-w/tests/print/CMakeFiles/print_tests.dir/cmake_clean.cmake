file(REMOVE_RECURSE
  "../../bin/print_tests"
  "../../bin/print_tests.pdb"
  "CMakeFiles/print_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/print_tests_autogen.dir/ParseCache.txt"
  "print_tests_autogen"
  "CMakeFiles/print_tests.dir/DotMatrixPrinterTest.cpp.o"
  "CMakeFiles/print_tests.dir/DotMatrixPrinterTest.cpp.o.d"
  "CMakeFiles/print_tests.dir/EscPRendererTest.cpp.o"
  "CMakeFiles/print_tests.dir/EscPRendererTest.cpp.o.d"
  "CMakeFiles/print_tests.dir/PrintOutputTest.cpp.o"
  "CMakeFiles/print_tests.dir/PrintOutputTest.cpp.o.d"
  "CMakeFiles/print_tests.dir/TextGridRendererTest.cpp.o"
  "CMakeFiles/print_tests.dir/TextGridRendererTest.cpp.o.d"
  "CMakeFiles/print_tests.dir/print_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/print_tests.dir/print_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/print_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
