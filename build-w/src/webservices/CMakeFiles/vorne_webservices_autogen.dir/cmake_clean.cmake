file(REMOVE_RECURSE
  "BindingTables.cpp"
  "CMakeFiles/vorne_webservices_autogen"
  "vorne_webservices_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_webservices_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
