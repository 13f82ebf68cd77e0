file(REMOVE_RECURSE
  "../../lib/libvorne_test_main_nogui.a"
  "../../lib/libvorne_test_main_nogui.pdb"
  "CMakeFiles/vorne_test_main_nogui_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_test_main_nogui_autogen.dir/ParseCache.txt"
  "vorne_test_main_nogui_autogen"
  "CMakeFiles/vorne_test_main_nogui.dir/test_main.cpp.o"
  "CMakeFiles/vorne_test_main_nogui.dir/test_main.cpp.o.d"
  "CMakeFiles/vorne_test_main_nogui.dir/vorne_test_main_nogui_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_test_main_nogui.dir/vorne_test_main_nogui_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_test_main_nogui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
