# CMake generated Testfile for 
# Source directory: /work/main/tests/freight_print
# Build directory: /work/main/build-w/tests/freight_print
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[freight_print_tests]=] "/work/main/build-w/bin/freight_print_tests")
set_tests_properties([=[freight_print_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/freight_print/CMakeLists.txt;1;vorne_add_test;/work/main/tests/freight_print/CMakeLists.txt;0;")
