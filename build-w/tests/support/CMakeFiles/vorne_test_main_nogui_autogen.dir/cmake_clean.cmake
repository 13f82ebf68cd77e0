file(REMOVE_RECURSE
  "CMakeFiles/vorne_test_main_nogui_autogen"
  "vorne_test_main_nogui_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_test_main_nogui_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
