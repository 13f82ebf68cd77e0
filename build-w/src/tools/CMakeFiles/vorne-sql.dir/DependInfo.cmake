
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/tools/VorneSql.cpp" "src/tools/CMakeFiles/vorne-sql.dir/VorneSql.cpp.o" "gcc" "src/tools/CMakeFiles/vorne-sql.dir/VorneSql.cpp.o.d"
  "/work/main/build-w/src/tools/vorne-sql_autogen/mocs_compilation.cpp" "src/tools/CMakeFiles/vorne-sql.dir/vorne-sql_autogen/mocs_compilation.cpp.o" "gcc" "src/tools/CMakeFiles/vorne-sql.dir/vorne-sql_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/tools/CMakeFiles/vorne_sqlshell.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
