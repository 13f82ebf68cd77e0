file(REMOVE_RECURSE
  "../../lib/libvorneplugin.pdb"
  "../../lib/libvorneplugin.so"
  "CMakeFiles/vorneplugin_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorneplugin_autogen.dir/ParseCache.txt"
  "vorneplugin_autogen"
  "CMakeFiles/vorneplugin.dir/Exports.cpp.o"
  "CMakeFiles/vorneplugin.dir/Exports.cpp.o.d"
  "CMakeFiles/vorneplugin.dir/vorneplugin_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorneplugin.dir/vorneplugin_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorneplugin.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
