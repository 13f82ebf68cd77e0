
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/drivers/OracleStatementShape.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/OracleStatementShape.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/OracleStatementShape.cpp.o.d"
  "/work/main/src/platform/drivers/sqlite/OracleFunctions.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleFunctions.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleFunctions.cpp.o.d"
  "/work/main/src/platform/drivers/sqlite/OracleTranslator.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleTranslator.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/OracleTranslator.cpp.o.d"
  "/work/main/src/platform/drivers/sqlite/SqlTokenizer.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqlTokenizer.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqlTokenizer.cpp.o.d"
  "/work/main/src/platform/drivers/sqlite/SqliteConnection.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteConnection.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteConnection.cpp.o.d"
  "/work/main/src/platform/drivers/sqlite/SqliteErrors.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteErrors.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteErrors.cpp.o.d"
  "/work/main/src/platform/drivers/sqlite/SqliteStatement.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteStatement.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteStatement.cpp.o.d"
  "/work/main/src/platform/drivers/sqlite/SqliteValues.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteValues.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/drivers/sqlite/SqliteValues.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_drivers_sqlite_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/vorne_layer_drivers_sqlite_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_sqlite.dir/vorne_layer_drivers_sqlite_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
