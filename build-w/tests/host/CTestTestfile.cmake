# CMake generated Testfile for 
# Source directory: /work/main/tests/host
# Build directory: /work/main/build-w/tests/host
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[host_tests]=] "/work/main/build-w/bin/host_tests")
set_tests_properties([=[host_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/host/CMakeLists.txt;2;vorne_add_test;/work/main/tests/host/CMakeLists.txt;0;")
