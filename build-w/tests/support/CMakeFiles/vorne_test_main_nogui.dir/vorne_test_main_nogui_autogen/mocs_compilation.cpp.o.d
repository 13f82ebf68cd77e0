tests/support/CMakeFiles/vorne_test_main_nogui.dir/vorne_test_main_nogui_autogen/mocs_compilation.cpp.o: \
 vorne_test_main_nogui_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
