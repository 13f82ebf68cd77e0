file(REMOVE_RECURSE
  "CMakeFiles/vorne_lookup_autogen"
  "vorne_lookup_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_lookup_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
