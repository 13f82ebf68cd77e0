file(REMOVE_RECURSE
  "CMakeFiles/vorne_platform_nogui_autogen"
  "vorne_platform_nogui_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_platform_nogui_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
