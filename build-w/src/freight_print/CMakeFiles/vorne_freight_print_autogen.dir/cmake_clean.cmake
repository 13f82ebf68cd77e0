file(REMOVE_RECURSE
  "CMakeFiles/vorne_freight_print_autogen"
  "vorne_freight_print_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_freight_print_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
