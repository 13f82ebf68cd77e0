file(REMOVE_RECURSE
  "../../lib/libvorne_erpdb.pdb"
  "../../lib/libvorne_erpdb.so"
  "CMakeFiles/vorne_erpdb_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_erpdb_autogen.dir/ParseCache.txt"
  "vorne_erpdb_autogen"
  "CMakeFiles/vorne_erpdb.dir/CompanyLogo.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/CompanyLogo.cpp.o.d"
  "CMakeFiles/vorne_erpdb.dir/ErpCreationSteps.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/ErpCreationSteps.cpp.o.d"
  "CMakeFiles/vorne_erpdb.dir/ErpDatabase.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/ErpDatabase.cpp.o.d"
  "CMakeFiles/vorne_erpdb.dir/ErpRoutines.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/ErpRoutines.cpp.o.d"
  "CMakeFiles/vorne_erpdb.dir/PgErpDatabase.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/PgErpDatabase.cpp.o.d"
  "CMakeFiles/vorne_erpdb.dir/RolePasswordHash.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/RolePasswordHash.cpp.o.d"
  "CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/EWIEGA46WW/qrc_erpdb.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/EWIEGA46WW/qrc_erpdb.cpp.o.d"
  "CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/mocs_compilation.cpp.o.d"
  "vorne_erpdb_autogen/EWIEGA46WW/qrc_erpdb.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_erpdb.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
