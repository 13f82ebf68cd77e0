# CMake generated Testfile for 
# Source directory: /work/main/tests/lookup_dialogs
# Build directory: /work/main/build-w/tests/lookup_dialogs
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[lookup_dialogs_tests]=] "/work/main/build-w/bin/lookup_dialogs_tests")
set_tests_properties([=[lookup_dialogs_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/lookup_dialogs/CMakeLists.txt;1;vorne_add_test;/work/main/tests/lookup_dialogs/CMakeLists.txt;0;")
