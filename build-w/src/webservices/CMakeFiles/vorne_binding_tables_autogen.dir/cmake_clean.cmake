file(REMOVE_RECURSE
  "CMakeFiles/vorne_binding_tables_autogen"
  "vorne_binding_tables_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_binding_tables_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
