file(REMOVE_RECURSE
  "CMakeFiles/vorne_library_autogen"
  "vorne_library_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_library_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
