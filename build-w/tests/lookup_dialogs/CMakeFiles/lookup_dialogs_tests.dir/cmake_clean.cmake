file(REMOVE_RECURSE
  "../../bin/lookup_dialogs_tests"
  "../../bin/lookup_dialogs_tests.pdb"
  "CMakeFiles/lookup_dialogs_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/lookup_dialogs_tests_autogen.dir/ParseCache.txt"
  "lookup_dialogs_tests_autogen"
  "CMakeFiles/lookup_dialogs_tests.dir/LookupFixture.cpp.o"
  "CMakeFiles/lookup_dialogs_tests.dir/LookupFixture.cpp.o.d"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaGlobalTest.cpp.o"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaGlobalTest.cpp.o.d"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaPorCampoTest.cpp.o"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaPorCampoTest.cpp.o.d"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaReportTest.cpp.o"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaReportTest.cpp.o.d"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaSqlTest.cpp.o"
  "CMakeFiles/lookup_dialogs_tests.dir/PesquisaSqlTest.cpp.o.d"
  "CMakeFiles/lookup_dialogs_tests.dir/lookup_dialogs_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/lookup_dialogs_tests.dir/lookup_dialogs_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/lookup_dialogs_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
