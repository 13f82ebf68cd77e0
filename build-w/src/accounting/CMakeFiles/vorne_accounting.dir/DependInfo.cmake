
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/accounting/TF_ProcessarContabilizacaoInconsistencia.cpp" "src/accounting/CMakeFiles/vorne_accounting.dir/TF_ProcessarContabilizacaoInconsistencia.cpp.o" "gcc" "src/accounting/CMakeFiles/vorne_accounting.dir/TF_ProcessarContabilizacaoInconsistencia.cpp.o.d"
  "/work/main/build-w/src/accounting/vorne_accounting_autogen/mocs_compilation.cpp" "src/accounting/CMakeFiles/vorne_accounting.dir/vorne_accounting_autogen/mocs_compilation.cpp.o" "gcc" "src/accounting/CMakeFiles/vorne_accounting.dir/vorne_accounting_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
