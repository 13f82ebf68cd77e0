
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/framework/ColunasListagem.cpp" "src/framework/CMakeFiles/vorne_framework.dir/ColunasListagem.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/ColunasListagem.cpp.o.d"
  "/work/main/src/framework/DataSetRecordSource.cpp" "src/framework/CMakeFiles/vorne_framework.dir/DataSetRecordSource.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/DataSetRecordSource.cpp.o.d"
  "/work/main/src/framework/OrdenaColuna.cpp" "src/framework/CMakeFiles/vorne_framework.dir/OrdenaColuna.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/OrdenaColuna.cpp.o.d"
  "/work/main/src/framework/PermissoesUsuario.cpp" "src/framework/CMakeFiles/vorne_framework.dir/PermissoesUsuario.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/PermissoesUsuario.cpp.o.d"
  "/work/main/src/framework/RelatorioBase.cpp" "src/framework/CMakeFiles/vorne_framework.dir/RelatorioBase.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/RelatorioBase.cpp.o.d"
  "/work/main/src/framework/ReportPreviewForm.cpp" "src/framework/CMakeFiles/vorne_framework.dir/ReportPreviewForm.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/ReportPreviewForm.cpp.o.d"
  "/work/main/src/framework/TF_DetailGrid2.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_DetailGrid2.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_DetailGrid2.cpp.o.d"
  "/work/main/src/framework/TF_EntryGrid2.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_EntryGrid2.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_EntryGrid2.cpp.o.d"
  "/work/main/src/framework/TF_Global_Form5.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_Global_Form5.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_Global_Form5.cpp.o.d"
  "/work/main/src/framework/TF_Listagem.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_Listagem.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_Listagem.cpp.o.d"
  "/work/main/src/framework/TF_Listagem5.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_Listagem5.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_Listagem5.cpp.o.d"
  "/work/main/src/framework/TF_Relatorio_Default.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_Relatorio_Default.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_Relatorio_Default.cpp.o.d"
  "/work/main/src/framework/TF_Relatorio_Default5.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_Relatorio_Default5.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_Relatorio_Default5.cpp.o.d"
  "/work/main/src/framework/TF_Single_Form5.cpp" "src/framework/CMakeFiles/vorne_framework.dir/TF_Single_Form5.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/TF_Single_Form5.cpp.o.d"
  "/work/main/build-w/src/framework/vorne_framework_autogen/mocs_compilation.cpp" "src/framework/CMakeFiles/vorne_framework.dir/vorne_framework_autogen/mocs_compilation.cpp.o" "gcc" "src/framework/CMakeFiles/vorne_framework.dir/vorne_framework_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
