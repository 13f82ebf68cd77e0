file(REMOVE_RECURSE
  "../../lib/libvorne_host.a"
  "../../lib/libvorne_host.pdb"
  "CMakeFiles/vorne_host_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_host_autogen.dir/ParseCache.txt"
  "vorne_host_autogen"
  "CMakeFiles/vorne_host.dir/DateTimeEdit.cpp.o"
  "CMakeFiles/vorne_host.dir/DateTimeEdit.cpp.o.d"
  "CMakeFiles/vorne_host.dir/HostCommandLine.cpp.o"
  "CMakeFiles/vorne_host.dir/HostCommandLine.cpp.o.d"
  "CMakeFiles/vorne_host.dir/HostMainWindow.cpp.o"
  "CMakeFiles/vorne_host.dir/HostMainWindow.cpp.o.d"
  "CMakeFiles/vorne_host.dir/HostSession.cpp.o"
  "CMakeFiles/vorne_host.dir/HostSession.cpp.o.d"
  "CMakeFiles/vorne_host.dir/LookupComboBox.cpp.o"
  "CMakeFiles/vorne_host.dir/LookupComboBox.cpp.o.d"
  "CMakeFiles/vorne_host.dir/PluginModule.cpp.o"
  "CMakeFiles/vorne_host.dir/PluginModule.cpp.o.d"
  "CMakeFiles/vorne_host.dir/PrintSettings.cpp.o"
  "CMakeFiles/vorne_host.dir/PrintSettings.cpp.o.d"
  "CMakeFiles/vorne_host.dir/PrintSettingsDialog.cpp.o"
  "CMakeFiles/vorne_host.dir/PrintSettingsDialog.cpp.o.d"
  "CMakeFiles/vorne_host.dir/TF_Fretes_CTRC.cpp.o"
  "CMakeFiles/vorne_host.dir/TF_Fretes_CTRC.cpp.o.d"
  "CMakeFiles/vorne_host.dir/scenario/ScenarioControls.cpp.o"
  "CMakeFiles/vorne_host.dir/scenario/ScenarioControls.cpp.o.d"
  "CMakeFiles/vorne_host.dir/scenario/ScenarioRunner.cpp.o"
  "CMakeFiles/vorne_host.dir/scenario/ScenarioRunner.cpp.o.d"
  "CMakeFiles/vorne_host.dir/scenario/ScenarioScript.cpp.o"
  "CMakeFiles/vorne_host.dir/scenario/ScenarioScript.cpp.o.d"
  "CMakeFiles/vorne_host.dir/vorne_host_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_host.dir/vorne_host_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
