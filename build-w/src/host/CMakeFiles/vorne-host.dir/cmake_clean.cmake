file(REMOVE_RECURSE
  "../../bin/vorne-host"
  "../../bin/vorne-host.pdb"
  "CMakeFiles/vorne-host_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne-host_autogen.dir/ParseCache.txt"
  "vorne-host_autogen"
  "CMakeFiles/vorne-host.dir/main.cpp.o"
  "CMakeFiles/vorne-host.dir/main.cpp.o.d"
  "CMakeFiles/vorne-host.dir/vorne-host_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne-host.dir/vorne-host_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne-host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
