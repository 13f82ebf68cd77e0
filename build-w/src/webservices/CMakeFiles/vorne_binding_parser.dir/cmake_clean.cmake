file(REMOVE_RECURSE
  "../../lib/libvorne_binding_parser.a"
  "../../lib/libvorne_binding_parser.pdb"
  "CMakeFiles/vorne_binding_parser_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_binding_parser_autogen.dir/ParseCache.txt"
  "vorne_binding_parser_autogen"
  "CMakeFiles/vorne_binding_parser.dir/BindingUnit.cpp.o"
  "CMakeFiles/vorne_binding_parser.dir/BindingUnit.cpp.o.d"
  "CMakeFiles/vorne_binding_parser.dir/BindingUnitTable.cpp.o"
  "CMakeFiles/vorne_binding_parser.dir/BindingUnitTable.cpp.o.d"
  "CMakeFiles/vorne_binding_parser.dir/vorne_binding_parser_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_binding_parser.dir/vorne_binding_parser_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_binding_parser.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
