file(REMOVE_RECURSE
  "CMakeFiles/vorne_payment_conditions_autogen"
  "vorne_payment_conditions_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_payment_conditions_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
