file(REMOVE_RECURSE
  "../../bin/webservices_tests"
  "../../bin/webservices_tests.pdb"
  "CMakeFiles/webservices_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/webservices_tests_autogen.dir/ParseCache.txt"
  "webservices_tests_autogen"
  "CMakeFiles/webservices_tests.dir/BindingTablesTest.cpp.o"
  "CMakeFiles/webservices_tests.dir/BindingTablesTest.cpp.o.d"
  "CMakeFiles/webservices_tests.dir/BindingsTest.cpp.o"
  "CMakeFiles/webservices_tests.dir/BindingsTest.cpp.o.d"
  "CMakeFiles/webservices_tests.dir/EnvelopeTest.cpp.o"
  "CMakeFiles/webservices_tests.dir/EnvelopeTest.cpp.o.d"
  "CMakeFiles/webservices_tests.dir/FieldMapTest.cpp.o"
  "CMakeFiles/webservices_tests.dir/FieldMapTest.cpp.o.d"
  "CMakeFiles/webservices_tests.dir/RegistryTest.cpp.o"
  "CMakeFiles/webservices_tests.dir/RegistryTest.cpp.o.d"
  "CMakeFiles/webservices_tests.dir/RemotableTest.cpp.o"
  "CMakeFiles/webservices_tests.dir/RemotableTest.cpp.o.d"
  "CMakeFiles/webservices_tests.dir/webservices_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/webservices_tests.dir/webservices_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/webservices_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
