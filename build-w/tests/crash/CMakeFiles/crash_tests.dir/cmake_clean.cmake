file(REMOVE_RECURSE
  "../../bin/crash_tests"
  "../../bin/crash_tests.pdb"
  "CMakeFiles/crash_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/crash_tests_autogen.dir/ParseCache.txt"
  "crash_tests_autogen"
  "CMakeFiles/crash_tests.dir/BusyAndDamageTest.cpp.o"
  "CMakeFiles/crash_tests.dir/BusyAndDamageTest.cpp.o.d"
  "CMakeFiles/crash_tests.dir/FaultInjectionTest.cpp.o"
  "CMakeFiles/crash_tests.dir/FaultInjectionTest.cpp.o.d"
  "CMakeFiles/crash_tests.dir/FaultVfs.cpp.o"
  "CMakeFiles/crash_tests.dir/FaultVfs.cpp.o.d"
  "CMakeFiles/crash_tests.dir/KillLoopTest.cpp.o"
  "CMakeFiles/crash_tests.dir/KillLoopTest.cpp.o.d"
  "CMakeFiles/crash_tests.dir/SaveWorkload.cpp.o"
  "CMakeFiles/crash_tests.dir/SaveWorkload.cpp.o.d"
  "CMakeFiles/crash_tests.dir/crash_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/crash_tests.dir/crash_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/crash_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
