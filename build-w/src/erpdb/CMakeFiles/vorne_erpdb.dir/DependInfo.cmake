
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/erpdb/CompanyLogo.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/CompanyLogo.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/CompanyLogo.cpp.o.d"
  "/work/main/src/erpdb/ErpCreationSteps.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/ErpCreationSteps.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/ErpCreationSteps.cpp.o.d"
  "/work/main/src/erpdb/ErpDatabase.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/ErpDatabase.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/ErpDatabase.cpp.o.d"
  "/work/main/src/erpdb/ErpRoutines.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/ErpRoutines.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/ErpRoutines.cpp.o.d"
  "/work/main/src/erpdb/PgErpDatabase.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/PgErpDatabase.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/PgErpDatabase.cpp.o.d"
  "/work/main/src/erpdb/RolePasswordHash.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/RolePasswordHash.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/RolePasswordHash.cpp.o.d"
  "/work/main/build-w/src/erpdb/vorne_erpdb_autogen/EWIEGA46WW/qrc_erpdb.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/EWIEGA46WW/qrc_erpdb.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/EWIEGA46WW/qrc_erpdb.cpp.o.d"
  "/work/main/build-w/src/erpdb/vorne_erpdb_autogen/mocs_compilation.cpp" "src/erpdb/CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/mocs_compilation.cpp.o" "gcc" "src/erpdb/CMakeFiles/vorne_erpdb.dir/vorne_erpdb_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
