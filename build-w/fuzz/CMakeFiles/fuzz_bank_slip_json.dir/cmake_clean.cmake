file(REMOVE_RECURSE
  "../bin/fuzz_bank_slip_json"
  "../bin/fuzz_bank_slip_json.pdb"
  "CMakeFiles/fuzz_bank_slip_json_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_bank_slip_json_autogen.dir/ParseCache.txt"
  "fuzz_bank_slip_json_autogen"
  "CMakeFiles/fuzz_bank_slip_json.dir/BankSlipJsonFuzz.cpp.o"
  "CMakeFiles/fuzz_bank_slip_json.dir/BankSlipJsonFuzz.cpp.o.d"
  "CMakeFiles/fuzz_bank_slip_json.dir/ReplayMain.cpp.o"
  "CMakeFiles/fuzz_bank_slip_json.dir/ReplayMain.cpp.o.d"
  "CMakeFiles/fuzz_bank_slip_json.dir/fuzz_bank_slip_json_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_bank_slip_json.dir/fuzz_bank_slip_json_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_bank_slip_json.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
