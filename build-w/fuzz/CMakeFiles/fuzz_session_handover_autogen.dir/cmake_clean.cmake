file(REMOVE_RECURSE
  "CMakeFiles/fuzz_session_handover_autogen"
  "fuzz_session_handover_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_session_handover_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
