file(REMOVE_RECURSE
  "../../bin/plugin_exit_probe"
  "../../bin/plugin_exit_probe.pdb"
  "CMakeFiles/plugin_exit_probe_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/plugin_exit_probe_autogen.dir/ParseCache.txt"
  "plugin_exit_probe_autogen"
  "CMakeFiles/plugin_exit_probe.dir/plugin_exit_probe.cpp.o"
  "CMakeFiles/plugin_exit_probe.dir/plugin_exit_probe.cpp.o.d"
  "CMakeFiles/plugin_exit_probe.dir/plugin_exit_probe_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/plugin_exit_probe.dir/plugin_exit_probe_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/plugin_exit_probe.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
