
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/core/FormatSettings.cpp" "src/platform/CMakeFiles/vorne_layer_core.dir/core/FormatSettings.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_core.dir/core/FormatSettings.cpp.o.d"
  "/work/main/src/platform/core/InstallationSettings.cpp" "src/platform/CMakeFiles/vorne_layer_core.dir/core/InstallationSettings.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_core.dir/core/InstallationSettings.cpp.o.d"
  "/work/main/src/platform/core/SystemErrorText.cpp" "src/platform/CMakeFiles/vorne_layer_core.dir/core/SystemErrorText.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_core.dir/core/SystemErrorText.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_core_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_core.dir/vorne_layer_core_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_core.dir/vorne_layer_core_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
