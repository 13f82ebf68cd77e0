
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/host/DateTimeEdit.cpp" "src/host/CMakeFiles/vorne_host.dir/DateTimeEdit.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/DateTimeEdit.cpp.o.d"
  "/work/main/src/host/HostCommandLine.cpp" "src/host/CMakeFiles/vorne_host.dir/HostCommandLine.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/HostCommandLine.cpp.o.d"
  "/work/main/src/host/HostMainWindow.cpp" "src/host/CMakeFiles/vorne_host.dir/HostMainWindow.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/HostMainWindow.cpp.o.d"
  "/work/main/src/host/HostSession.cpp" "src/host/CMakeFiles/vorne_host.dir/HostSession.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/HostSession.cpp.o.d"
  "/work/main/src/host/LookupComboBox.cpp" "src/host/CMakeFiles/vorne_host.dir/LookupComboBox.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/LookupComboBox.cpp.o.d"
  "/work/main/src/host/PluginModule.cpp" "src/host/CMakeFiles/vorne_host.dir/PluginModule.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/PluginModule.cpp.o.d"
  "/work/main/src/host/PrintSettings.cpp" "src/host/CMakeFiles/vorne_host.dir/PrintSettings.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/PrintSettings.cpp.o.d"
  "/work/main/src/host/PrintSettingsDialog.cpp" "src/host/CMakeFiles/vorne_host.dir/PrintSettingsDialog.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/PrintSettingsDialog.cpp.o.d"
  "/work/main/src/host/TF_Fretes_CTRC.cpp" "src/host/CMakeFiles/vorne_host.dir/TF_Fretes_CTRC.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/TF_Fretes_CTRC.cpp.o.d"
  "/work/main/src/host/scenario/ScenarioControls.cpp" "src/host/CMakeFiles/vorne_host.dir/scenario/ScenarioControls.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/scenario/ScenarioControls.cpp.o.d"
  "/work/main/src/host/scenario/ScenarioRunner.cpp" "src/host/CMakeFiles/vorne_host.dir/scenario/ScenarioRunner.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/scenario/ScenarioRunner.cpp.o.d"
  "/work/main/src/host/scenario/ScenarioScript.cpp" "src/host/CMakeFiles/vorne_host.dir/scenario/ScenarioScript.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/scenario/ScenarioScript.cpp.o.d"
  "/work/main/build-w/src/host/vorne_host_autogen/mocs_compilation.cpp" "src/host/CMakeFiles/vorne_host.dir/vorne_host_autogen/mocs_compilation.cpp.o" "gcc" "src/host/CMakeFiles/vorne_host.dir/vorne_host_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/freight_print/CMakeFiles/vorne_freight_print.dir/DependInfo.cmake"
  "/work/main/build-w/src/host/samples/CMakeFiles/vorne_host_samples.dir/DependInfo.cmake"
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
