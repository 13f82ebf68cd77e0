# CMake generated Testfile for 
# Source directory: /work/main/tests/architecture
# Build directory: /work/main/build-w/tests/architecture
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[layer_data_cannot_include_ui]=] "/usr/bin/c++" "-std=c++20" "-fPIC" "-fsyntax-only" "-I/work/main/build-w/src/platform/layers/data" "-I/usr/include/x86_64-linux-gnu/qt6/QtCore" "-I/usr/include/x86_64-linux-gnu/qt6" "/work/main/tests/architecture/data_includes_ui.cpp")
set_tests_properties([=[layer_data_cannot_include_ui]=] PROPERTIES  PASS_REGULAR_EXPRESSION "ui/Form.h: No such file" _BACKTRACE_TRIPLES "/work/main/tests/architecture/CMakeLists.txt;8;add_test;/work/main/tests/architecture/CMakeLists.txt;0;")
