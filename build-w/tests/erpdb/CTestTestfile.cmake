# CMake generated Testfile for 
# Source directory: /work/main/tests/erpdb
# Build directory: /work/main/build-w/tests/erpdb
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[erpdb_tests]=] "/work/main/build-w/bin/erpdb_tests")
set_tests_properties([=[erpdb_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/erpdb/CMakeLists.txt;1;vorne_add_test;/work/main/tests/erpdb/CMakeLists.txt;0;")
