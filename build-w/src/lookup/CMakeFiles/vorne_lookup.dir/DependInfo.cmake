
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/lookup/CommaText.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/CommaText.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/CommaText.cpp.o.d"
  "/work/main/src/lookup/FiltroSql.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/FiltroSql.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/FiltroSql.cpp.o.d"
  "/work/main/src/lookup/PainelPesquisa.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/PainelPesquisa.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/PainelPesquisa.cpp.o.d"
  "/work/main/src/lookup/PesquisaSql.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/PesquisaSql.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/PesquisaSql.cpp.o.d"
  "/work/main/src/lookup/TF_FiltroGlobal.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_FiltroGlobal.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_FiltroGlobal.cpp.o.d"
  "/work/main/src/lookup/TF_PesquisaBase.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaBase.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaBase.cpp.o.d"
  "/work/main/src/lookup/TF_PesquisaGlobal.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal.cpp.o.d"
  "/work/main/src/lookup/TF_PesquisaGlobal2.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal2.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal2.cpp.o.d"
  "/work/main/src/lookup/TF_PesquisaGlobal5.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5.cpp.o.d"
  "/work/main/src/lookup/TF_PesquisaGlobal5Report.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5Report.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5Report.cpp.o.d"
  "/work/main/src/lookup/TF_PesquisaPorCampo.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaPorCampo.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/TF_PesquisaPorCampo.cpp.o.d"
  "/work/main/build-w/src/lookup/vorne_lookup_autogen/mocs_compilation.cpp" "src/lookup/CMakeFiles/vorne_lookup.dir/vorne_lookup_autogen/mocs_compilation.cpp.o" "gcc" "src/lookup/CMakeFiles/vorne_lookup.dir/vorne_lookup_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
