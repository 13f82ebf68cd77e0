# CMake generated Testfile for 
# Source directory: /work/main/tests/payment_conditions
# Build directory: /work/main/build-w/tests/payment_conditions
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[payment_conditions_tests]=] "/work/main/build-w/bin/payment_conditions_tests")
set_tests_properties([=[payment_conditions_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/payment_conditions/CMakeLists.txt;3;vorne_add_test;/work/main/tests/payment_conditions/CMakeLists.txt;0;")
