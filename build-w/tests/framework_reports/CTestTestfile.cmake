# CMake generated Testfile for 
# Source directory: /work/main/tests/framework_reports
# Build directory: /work/main/build-w/tests/framework_reports
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[framework_reports_tests]=] "/work/main/build-w/bin/framework_reports_tests")
set_tests_properties([=[framework_reports_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/framework_reports/CMakeLists.txt;1;vorne_add_test;/work/main/tests/framework_reports/CMakeLists.txt;0;")
