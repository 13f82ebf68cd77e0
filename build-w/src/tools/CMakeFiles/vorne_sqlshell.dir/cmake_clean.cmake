file(REMOVE_RECURSE
  "../../lib/libvorne_sqlshell.a"
  "../../lib/libvorne_sqlshell.pdb"
  "CMakeFiles/vorne_sqlshell_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_sqlshell_autogen.dir/ParseCache.txt"
  "vorne_sqlshell_autogen"
  "CMakeFiles/vorne_sqlshell.dir/ResultTable.cpp.o"
  "CMakeFiles/vorne_sqlshell.dir/ResultTable.cpp.o.d"
  "CMakeFiles/vorne_sqlshell.dir/SqlShell.cpp.o"
  "CMakeFiles/vorne_sqlshell.dir/SqlShell.cpp.o.d"
  "CMakeFiles/vorne_sqlshell.dir/vorne_sqlshell_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_sqlshell.dir/vorne_sqlshell_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_sqlshell.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
