file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_ui_autogen"
  "vorne_layer_ui_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_layer_ui_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
