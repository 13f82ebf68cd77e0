file(REMOVE_RECURSE
  "../bin/fuzz_soap_codec"
  "../bin/fuzz_soap_codec.pdb"
  "CMakeFiles/fuzz_soap_codec_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_soap_codec_autogen.dir/ParseCache.txt"
  "fuzz_soap_codec_autogen"
  "CMakeFiles/fuzz_soap_codec.dir/ReplayMain.cpp.o"
  "CMakeFiles/fuzz_soap_codec.dir/ReplayMain.cpp.o.d"
  "CMakeFiles/fuzz_soap_codec.dir/SoapCodecFuzz.cpp.o"
  "CMakeFiles/fuzz_soap_codec.dir/SoapCodecFuzz.cpp.o.d"
  "CMakeFiles/fuzz_soap_codec.dir/fuzz_soap_codec_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_soap_codec.dir/fuzz_soap_codec_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_soap_codec.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
