file(REMOVE_RECURSE
  "CMakeFiles/plugin_load_probe_autogen"
  "plugin_load_probe_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/plugin_load_probe_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
