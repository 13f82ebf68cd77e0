file(REMOVE_RECURSE
  "../../lib/libvorne_datamodule.a"
  "../../lib/libvorne_datamodule.pdb"
  "CMakeFiles/vorne_datamodule_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_datamodule_autogen.dir/ParseCache.txt"
  "vorne_datamodule_autogen"
  "CMakeFiles/vorne_datamodule.dir/SharedServices.cpp.o"
  "CMakeFiles/vorne_datamodule.dir/SharedServices.cpp.o.d"
  "CMakeFiles/vorne_datamodule.dir/U_Datamodule_Library.cpp.o"
  "CMakeFiles/vorne_datamodule.dir/U_Datamodule_Library.cpp.o.d"
  "CMakeFiles/vorne_datamodule.dir/vorne_datamodule_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_datamodule.dir/vorne_datamodule_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_datamodule.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
