
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/datamodule/SharedServices.cpp" "src/datamodule/CMakeFiles/vorne_datamodule.dir/SharedServices.cpp.o" "gcc" "src/datamodule/CMakeFiles/vorne_datamodule.dir/SharedServices.cpp.o.d"
  "/work/main/src/datamodule/U_Datamodule_Library.cpp" "src/datamodule/CMakeFiles/vorne_datamodule.dir/U_Datamodule_Library.cpp.o" "gcc" "src/datamodule/CMakeFiles/vorne_datamodule.dir/U_Datamodule_Library.cpp.o.d"
  "/work/main/build-w/src/datamodule/vorne_datamodule_autogen/mocs_compilation.cpp" "src/datamodule/CMakeFiles/vorne_datamodule.dir/vorne_datamodule_autogen/mocs_compilation.cpp.o" "gcc" "src/datamodule/CMakeFiles/vorne_datamodule.dir/vorne_datamodule_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
