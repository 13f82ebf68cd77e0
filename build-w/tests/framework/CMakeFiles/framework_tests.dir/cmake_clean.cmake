file(REMOVE_RECURSE
  "../../bin/framework_tests"
  "../../bin/framework_tests.pdb"
  "CMakeFiles/framework_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/framework_tests_autogen.dir/ParseCache.txt"
  "framework_tests_autogen"
  "CMakeFiles/framework_tests.dir/DetailGridTest.cpp.o"
  "CMakeFiles/framework_tests.dir/DetailGridTest.cpp.o.d"
  "CMakeFiles/framework_tests.dir/EntryGridTest.cpp.o"
  "CMakeFiles/framework_tests.dir/EntryGridTest.cpp.o.d"
  "CMakeFiles/framework_tests.dir/FrameworkFixture.cpp.o"
  "CMakeFiles/framework_tests.dir/FrameworkFixture.cpp.o.d"
  "CMakeFiles/framework_tests.dir/JanelasTest.cpp.o"
  "CMakeFiles/framework_tests.dir/JanelasTest.cpp.o.d"
  "CMakeFiles/framework_tests.dir/OrdenaColunaTest.cpp.o"
  "CMakeFiles/framework_tests.dir/OrdenaColunaTest.cpp.o.d"
  "CMakeFiles/framework_tests.dir/SampleScreenTest.cpp.o"
  "CMakeFiles/framework_tests.dir/SampleScreenTest.cpp.o.d"
  "CMakeFiles/framework_tests.dir/framework_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/framework_tests.dir/framework_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/framework_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
