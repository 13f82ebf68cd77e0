
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/data/DataSet.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSet.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSet.cpp.o.d"
  "/work/main/src/platform/data/DataSetEditing.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSetEditing.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSetEditing.cpp.o.d"
  "/work/main/src/platform/data/DataSetSearch.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSetSearch.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSetSearch.cpp.o.d"
  "/work/main/src/platform/data/DataSource.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSource.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/DataSource.cpp.o.d"
  "/work/main/src/platform/data/Database.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Database.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Database.cpp.o.d"
  "/work/main/src/platform/data/Field.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Field.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Field.cpp.o.d"
  "/work/main/src/platform/data/Param.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Param.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Param.cpp.o.d"
  "/work/main/src/platform/data/Query.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Query.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/Query.cpp.o.d"
  "/work/main/src/platform/data/SqlStrings.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/SqlStrings.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/SqlStrings.cpp.o.d"
  "/work/main/src/platform/data/SqlText.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/SqlText.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/SqlText.cpp.o.d"
  "/work/main/src/platform/data/UpdateSql.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/data/UpdateSql.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/data/UpdateSql.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_data_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_data.dir/vorne_layer_data_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_data.dir/vorne_layer_data_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
