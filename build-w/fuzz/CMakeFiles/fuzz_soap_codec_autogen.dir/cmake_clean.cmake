file(REMOVE_RECURSE
  "CMakeFiles/fuzz_soap_codec_autogen"
  "fuzz_soap_codec_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_soap_codec_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
