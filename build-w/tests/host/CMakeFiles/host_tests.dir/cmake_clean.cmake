file(REMOVE_RECURSE
  "../../bin/host_tests"
  "../../bin/host_tests.pdb"
  "CMakeFiles/host_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/host_tests_autogen.dir/ParseCache.txt"
  "host_tests_autogen"
  "CMakeFiles/host_tests.dir/FreightScreenTest.cpp.o"
  "CMakeFiles/host_tests.dir/FreightScreenTest.cpp.o.d"
  "CMakeFiles/host_tests.dir/HostCommandLineTest.cpp.o"
  "CMakeFiles/host_tests.dir/HostCommandLineTest.cpp.o.d"
  "CMakeFiles/host_tests.dir/HostFixture.cpp.o"
  "CMakeFiles/host_tests.dir/HostFixture.cpp.o.d"
  "CMakeFiles/host_tests.dir/PrintSettingsTest.cpp.o"
  "CMakeFiles/host_tests.dir/PrintSettingsTest.cpp.o.d"
  "CMakeFiles/host_tests.dir/host_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/host_tests.dir/host_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/host_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
