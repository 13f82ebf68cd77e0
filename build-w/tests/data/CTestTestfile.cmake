# CMake generated Testfile for 
# Source directory: /work/main/tests/data
# Build directory: /work/main/build-w/tests/data
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[data_tests]=] "/work/main/build-w/bin/data_tests")
set_tests_properties([=[data_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/data/CMakeLists.txt;1;vorne_add_test;/work/main/tests/data/CMakeLists.txt;0;")
add_test([=[data_tests_c_locale]=] "/work/main/build-w/bin/data_tests" "--gtest_filter=Format.*")
set_tests_properties([=[data_tests_c_locale]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/data/CMakeLists.txt;4;add_test;/work/main/tests/data/CMakeLists.txt;0;")
