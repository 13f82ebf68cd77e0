file(REMOVE_RECURSE
  "CMakeFiles/fuzz_bank_slip_json_autogen"
  "fuzz_bank_slip_json_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_bank_slip_json_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
