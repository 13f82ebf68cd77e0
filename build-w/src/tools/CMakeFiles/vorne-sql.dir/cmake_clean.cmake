file(REMOVE_RECURSE
  "../../bin/vorne-sql"
  "../../bin/vorne-sql.pdb"
  "CMakeFiles/vorne-sql_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne-sql_autogen.dir/ParseCache.txt"
  "vorne-sql_autogen"
  "CMakeFiles/vorne-sql.dir/VorneSql.cpp.o"
  "CMakeFiles/vorne-sql.dir/VorneSql.cpp.o.d"
  "CMakeFiles/vorne-sql.dir/vorne-sql_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne-sql.dir/vorne-sql_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne-sql.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
