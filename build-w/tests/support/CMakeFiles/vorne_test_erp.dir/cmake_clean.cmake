file(REMOVE_RECURSE
  "../../lib/libvorne_test_erp.a"
  "../../lib/libvorne_test_erp.pdb"
  "CMakeFiles/vorne_test_erp_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_test_erp_autogen.dir/ParseCache.txt"
  "vorne_test_erp_autogen"
  "CMakeFiles/vorne_test_erp.dir/ErpDemoDatabase.cpp.o"
  "CMakeFiles/vorne_test_erp.dir/ErpDemoDatabase.cpp.o.d"
  "CMakeFiles/vorne_test_erp.dir/vorne_test_erp_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_test_erp.dir/vorne_test_erp_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_test_erp.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
