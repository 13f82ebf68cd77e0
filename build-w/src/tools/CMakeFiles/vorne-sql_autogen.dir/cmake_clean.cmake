file(REMOVE_RECURSE
  "CMakeFiles/vorne-sql_autogen"
  "vorne-sql_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne-sql_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
