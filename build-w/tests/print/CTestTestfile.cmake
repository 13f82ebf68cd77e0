# CMake generated Testfile for 
# Source directory: /work/main/tests/print
# Build directory: /work/main/build-w/tests/print
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[print_tests]=] "/work/main/build-w/bin/print_tests")
set_tests_properties([=[print_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/print/CMakeLists.txt;1;vorne_add_test;/work/main/tests/print/CMakeLists.txt;0;")
