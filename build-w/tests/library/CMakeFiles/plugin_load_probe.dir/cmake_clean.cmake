file(REMOVE_RECURSE
  "../../bin/plugin_load_probe"
  "../../bin/plugin_load_probe.pdb"
  "CMakeFiles/plugin_load_probe_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/plugin_load_probe_autogen.dir/ParseCache.txt"
  "plugin_load_probe_autogen"
  "CMakeFiles/plugin_load_probe.dir/plugin_load_probe.c.o"
  "CMakeFiles/plugin_load_probe.dir/plugin_load_probe.c.o.d"
  "CMakeFiles/plugin_load_probe.dir/plugin_load_probe_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/plugin_load_probe.dir/plugin_load_probe_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang C CXX)
  include(CMakeFiles/plugin_load_probe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
