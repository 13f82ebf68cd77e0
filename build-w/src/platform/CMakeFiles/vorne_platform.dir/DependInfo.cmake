
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/build-w/src/platform/.rcc/qrc_vorne_translations.cpp" "src/platform/CMakeFiles/vorne_platform.dir/.rcc/qrc_vorne_translations.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_platform.dir/.rcc/qrc_vorne_translations.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_platform_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_platform.dir/vorne_platform_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_platform.dir/vorne_platform_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
