file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_drivers_qtsql_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_layer_drivers_qtsql_autogen.dir/ParseCache.txt"
  "vorne_layer_drivers_qtsql_autogen"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgConnectionInfo.cpp.o"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgConnectionInfo.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgDialect.cpp.o"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgDialect.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgTranslator.cpp.o"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/PgTranslator.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlConnection.cpp.o"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlConnection.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlStatement.cpp.o"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/drivers/qtsql/QtSqlStatement.cpp.o.d"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/vorne_layer_drivers_qtsql_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_layer_drivers_qtsql.dir/vorne_layer_drivers_qtsql_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_layer_drivers_qtsql.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
