file(REMOVE_RECURSE
  "../../lib/libvorne_library.a"
  "../../lib/libvorne_library.pdb"
  "CMakeFiles/vorne_library_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_library_autogen.dir/ParseCache.txt"
  "vorne_library_autogen"
  "CMakeFiles/vorne_library.dir/Library.cpp.o"
  "CMakeFiles/vorne_library.dir/Library.cpp.o.d"
  "CMakeFiles/vorne_library.dir/U_Erro.cpp.o"
  "CMakeFiles/vorne_library.dir/U_Erro.cpp.o.d"
  "CMakeFiles/vorne_library.dir/vorne_library_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_library.dir/vorne_library_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_library.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
