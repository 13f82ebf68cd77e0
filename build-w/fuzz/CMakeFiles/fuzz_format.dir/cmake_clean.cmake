file(REMOVE_RECURSE
  "../bin/fuzz_format"
  "../bin/fuzz_format.pdb"
  "CMakeFiles/fuzz_format_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_format_autogen.dir/ParseCache.txt"
  "fuzz_format_autogen"
  "CMakeFiles/fuzz_format.dir/FormatFuzz.cpp.o"
  "CMakeFiles/fuzz_format.dir/FormatFuzz.cpp.o.d"
  "CMakeFiles/fuzz_format.dir/ReplayMain.cpp.o"
  "CMakeFiles/fuzz_format.dir/ReplayMain.cpp.o.d"
  "CMakeFiles/fuzz_format.dir/fuzz_format_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_format.dir/fuzz_format_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_format.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
