file(REMOVE_RECURSE
  "../../lib/libvorne_platform_nogui.a"
  "../../lib/libvorne_platform_nogui.pdb"
  "CMakeFiles/vorne_platform_nogui_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_platform_nogui_autogen.dir/ParseCache.txt"
  "vorne_platform_nogui_autogen"
  "CMakeFiles/vorne_platform_nogui.dir/vorne_platform_nogui_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_platform_nogui.dir/vorne_platform_nogui_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_platform_nogui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
