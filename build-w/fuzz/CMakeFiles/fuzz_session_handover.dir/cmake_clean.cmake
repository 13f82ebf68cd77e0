file(REMOVE_RECURSE
  "../bin/fuzz_session_handover"
  "../bin/fuzz_session_handover.pdb"
  "CMakeFiles/fuzz_session_handover_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_session_handover_autogen.dir/ParseCache.txt"
  "fuzz_session_handover_autogen"
  "CMakeFiles/fuzz_session_handover.dir/ReplayMain.cpp.o"
  "CMakeFiles/fuzz_session_handover.dir/ReplayMain.cpp.o.d"
  "CMakeFiles/fuzz_session_handover.dir/SessionHandOverFuzz.cpp.o"
  "CMakeFiles/fuzz_session_handover.dir/SessionHandOverFuzz.cpp.o.d"
  "CMakeFiles/fuzz_session_handover.dir/fuzz_session_handover_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_session_handover.dir/fuzz_session_handover_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_session_handover.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
