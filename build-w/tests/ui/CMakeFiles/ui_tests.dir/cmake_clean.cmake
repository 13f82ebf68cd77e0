file(REMOVE_RECURSE
  "../../bin/ui_tests"
  "../../bin/ui_tests.pdb"
  "CMakeFiles/ui_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/ui_tests_autogen.dir/ParseCache.txt"
  "ui_tests_autogen"
  "CMakeFiles/ui_tests.dir/ApplicationTest.cpp.o"
  "CMakeFiles/ui_tests.dir/ApplicationTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/DBGridTest.cpp.o"
  "CMakeFiles/ui_tests.dir/DBGridTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/DataControlsTest.cpp.o"
  "CMakeFiles/ui_tests.dir/DataControlsTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/FormTest.cpp.o"
  "CMakeFiles/ui_tests.dir/FormTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/LangTest.cpp.o"
  "CMakeFiles/ui_tests.dir/LangTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/ui_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/ui_tests.dir/ui_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
