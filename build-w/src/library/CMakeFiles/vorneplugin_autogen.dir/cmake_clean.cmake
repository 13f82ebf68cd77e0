file(REMOVE_RECURSE
  "CMakeFiles/vorneplugin_autogen"
  "vorneplugin_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorneplugin_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
