file(REMOVE_RECURSE
  "CMakeFiles/vorne_host_autogen"
  "vorne_host_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_host_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
