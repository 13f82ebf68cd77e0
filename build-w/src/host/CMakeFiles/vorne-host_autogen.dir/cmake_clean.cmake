file(REMOVE_RECURSE
  "CMakeFiles/vorne-host_autogen"
  "vorne-host_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne-host_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
