
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/drivers/qtsql/PgConnectionInfo.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgConnectionInfo.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgConnectionInfo.cpp.o.d"
  "/work/main/src/platform/drivers/qtsql/PgDialect.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgDialect.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgDialect.cpp.o.d"
  "/work/main/src/platform/drivers/qtsql/PgTranslator.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgTranslator.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgTranslator.cpp.o.d"
  "/work/main/src/platform/drivers/qtsql/QtSqlConnection.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlConnection.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlConnection.cpp.o.d"
  "/work/main/src/platform/drivers/qtsql/QtSqlStatement.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlStatement.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlStatement.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_drivers_qtsql_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/vorne_layer_drivers_qtsql_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_drivers_qtsql.dir/vorne_layer_drivers_qtsql_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
