file(REMOVE_RECURSE
  "../../bin/report_tests"
  "../../bin/report_tests.pdb"
  "CMakeFiles/report_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/report_tests_autogen.dir/ParseCache.txt"
  "report_tests_autogen"
  "CMakeFiles/report_tests.dir/ReportFixture.cpp.o"
  "CMakeFiles/report_tests.dir/ReportFixture.cpp.o.d"
  "CMakeFiles/report_tests.dir/ReportLayoutTest.cpp.o"
  "CMakeFiles/report_tests.dir/ReportLayoutTest.cpp.o.d"
  "CMakeFiles/report_tests.dir/ReportPreviewTest.cpp.o"
  "CMakeFiles/report_tests.dir/ReportPreviewTest.cpp.o.d"
  "CMakeFiles/report_tests.dir/ReportRenderTest.cpp.o"
  "CMakeFiles/report_tests.dir/ReportRenderTest.cpp.o.d"
  "CMakeFiles/report_tests.dir/report_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/report_tests.dir/report_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/report_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
