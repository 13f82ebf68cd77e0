file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_drivers_sqlite_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_layer_drivers_sqlite_autogen.dir/ParseCache.txt"
  "vorne_layer_drivers_sqlite_autogen"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/OracleStatementShape.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/OracleStatementShape.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleFunctions.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleFunctions.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleTranslator.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleTranslator.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqlTokenizer.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqlTokenizer.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteConnection.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteConnection.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteErrors.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteErrors.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteStatement.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteStatement.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteValues.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteValues.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/vorne_layer_drivers_sqlite_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_layer_drivers_sqlite.dir/vorne_layer_drivers_sqlite_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_layer_drivers_sqlite.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
