# CMake generated Testfile for 
# Source directory: /work/main/tests/drivers
# Build directory: /work/main/build-w/tests/drivers
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[drivers_tests]=] "/work/main/build-w/bin/drivers_tests")
set_tests_properties([=[drivers_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/drivers/CMakeLists.txt;1;vorne_add_test;/work/main/tests/drivers/CMakeLists.txt;0;")
