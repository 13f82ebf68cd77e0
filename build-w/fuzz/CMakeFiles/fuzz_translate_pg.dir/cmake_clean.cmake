file(REMOVE_RECURSE
  "../bin/fuzz_translate_pg"
  "../bin/fuzz_translate_pg.pdb"
  "CMakeFiles/fuzz_translate_pg_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_translate_pg_autogen.dir/ParseCache.txt"
  "fuzz_translate_pg_autogen"
  "CMakeFiles/fuzz_translate_pg.dir/ReplayMain.cpp.o"
  "CMakeFiles/fuzz_translate_pg.dir/ReplayMain.cpp.o.d"
  "CMakeFiles/fuzz_translate_pg.dir/TranslatePgFuzz.cpp.o"
  "CMakeFiles/fuzz_translate_pg.dir/TranslatePgFuzz.cpp.o.d"
  "CMakeFiles/fuzz_translate_pg.dir/fuzz_translate_pg_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_translate_pg.dir/fuzz_translate_pg_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_translate_pg.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
