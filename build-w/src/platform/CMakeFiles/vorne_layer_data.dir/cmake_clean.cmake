file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_data_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_layer_data_autogen.dir/ParseCache.txt"
  "vorne_layer_data_autogen"
  "CMakeFiles/vorne_layer_data.dir/data/DataSet.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/DataSet.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/DataSetEditing.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/DataSetEditing.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/DataSetSearch.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/DataSetSearch.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/DataSource.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/DataSource.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/Database.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/Database.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/Field.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/Field.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/Param.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/Param.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/Query.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/Query.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/SqlStrings.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/SqlStrings.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/SqlText.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/SqlText.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/data/UpdateSql.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/data/UpdateSql.cpp.o.d"
  "CMakeFiles/vorne_layer_data.dir/vorne_layer_data_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_layer_data.dir/vorne_layer_data_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_layer_data.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
