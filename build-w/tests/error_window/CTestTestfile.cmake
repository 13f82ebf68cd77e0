# CMake generated Testfile for 
# Source directory: /work/main/tests/error_window
# Build directory: /work/main/build-w/tests/error_window
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[error_window_tests]=] "/work/main/build-w/bin/error_window_tests")
set_tests_properties([=[error_window_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/error_window/CMakeLists.txt;3;vorne_add_test;/work/main/tests/error_window/CMakeLists.txt;0;")
