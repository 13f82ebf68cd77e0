file(REMOVE_RECURSE
  "../bin/fuzz_translate_sqlite"
  "../bin/fuzz_translate_sqlite.pdb"
  "CMakeFiles/fuzz_translate_sqlite_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_translate_sqlite_autogen.dir/ParseCache.txt"
  "fuzz_translate_sqlite_autogen"
  "CMakeFiles/fuzz_translate_sqlite.dir/ReplayMain.cpp.o"
  "CMakeFiles/fuzz_translate_sqlite.dir/ReplayMain.cpp.o.d"
  "CMakeFiles/fuzz_translate_sqlite.dir/TranslateSqliteFuzz.cpp.o"
  "CMakeFiles/fuzz_translate_sqlite.dir/TranslateSqliteFuzz.cpp.o.d"
  "CMakeFiles/fuzz_translate_sqlite.dir/fuzz_translate_sqlite_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_translate_sqlite.dir/fuzz_translate_sqlite_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_translate_sqlite.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
