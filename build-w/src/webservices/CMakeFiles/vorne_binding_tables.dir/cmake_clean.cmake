file(REMOVE_RECURSE
  "../../bin/vorne_binding_tables"
  "../../bin/vorne_binding_tables.pdb"
  "CMakeFiles/vorne_binding_tables_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_binding_tables_autogen.dir/ParseCache.txt"
  "vorne_binding_tables_autogen"
  "CMakeFiles/vorne_binding_tables.dir/generator/BindingTableWriter.cpp.o"
  "CMakeFiles/vorne_binding_tables.dir/generator/BindingTableWriter.cpp.o.d"
  "CMakeFiles/vorne_binding_tables.dir/vorne_binding_tables_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_binding_tables.dir/vorne_binding_tables_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_binding_tables.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
