# CMake generated Testfile for 
# Source directory: /work/main/tests/crash
# Build directory: /work/main/build-w/tests/crash
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[crash_tests]=] "/work/main/build-w/bin/crash_tests")
set_tests_properties([=[crash_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT "600" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/crash/CMakeLists.txt;3;vorne_add_test;/work/main/tests/crash/CMakeLists.txt;0;")
