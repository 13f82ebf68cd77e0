# CMake generated Testfile for 
# Source directory: /work/main/tests/library
# Build directory: /work/main/build-w/tests/library
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[library_tests]=] "/work/main/build-w/bin/library_tests")
set_tests_properties([=[library_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/library/CMakeLists.txt;2;vorne_add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_contract_tests]=] "/work/main/build-w/bin/plugin_contract_tests")
set_tests_properties([=[plugin_contract_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "/work/main/build-w" _BACKTRACE_TRIPLES "/work/main/tests/support/CMakeLists.txt;18;add_test;/work/main/tests/library/CMakeLists.txt;5;vorne_add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_c_keep]=] "/work/main/build-w/bin/plugin_load_probe" "/work/main/build-w/lib/libvorneplugin.so" "keep")
set_tests_properties([=[plugin_exit_c_keep]=] PROPERTIES  FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;22;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_c_unload]=] "/work/main/build-w/bin/plugin_load_probe" "/work/main/build-w/lib/libvorneplugin.so" "unload")
set_tests_properties([=[plugin_exit_c_unload]=] PROPERTIES  FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;22;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_libexit-unload_app]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "libexit-unload" "app")
set_tests_properties([=[plugin_exit_libexit-unload_app]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_libexit-unload_leak]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "libexit-unload" "leak")
set_tests_properties([=[plugin_exit_libexit-unload_leak]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_unload_app]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "unload" "app")
set_tests_properties([=[plugin_exit_unload_app]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_unload_leak]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "unload" "leak")
set_tests_properties([=[plugin_exit_unload_leak]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_libexit_app]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "libexit" "app")
set_tests_properties([=[plugin_exit_libexit_app]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_libexit_leak]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "libexit" "leak")
set_tests_properties([=[plugin_exit_libexit_leak]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_none_app]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "none" "app")
set_tests_properties([=[plugin_exit_none_app]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
add_test([=[plugin_exit_none_leak]=] "/work/main/build-w/bin/plugin_exit_probe" "/work/main/build-w/lib/libvorneplugin.so" "none" "leak")
set_tests_properties([=[plugin_exit_none_leak]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FAIL_REGULAR_EXPRESSION "dxFinalize;libvorneplugin:;Sanitizer;runtime error;QWidget: Must" _BACKTRACE_TRIPLES "/work/main/tests/library/CMakeLists.txt;27;add_test;/work/main/tests/library/CMakeLists.txt;0;")
