file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_core_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_layer_core_autogen.dir/ParseCache.txt"
  "vorne_layer_core_autogen"
  "CMakeFiles/vorne_layer_core.dir/core/FormatSettings.cpp.o"
  "CMakeFiles/vorne_layer_core.dir/core/FormatSettings.cpp.o.d"
  "CMakeFiles/vorne_layer_core.dir/core/InstallationSettings.cpp.o"
  "CMakeFiles/vorne_layer_core.dir/core/InstallationSettings.cpp.o.d"
  "CMakeFiles/vorne_layer_core.dir/core/SystemErrorText.cpp.o"
  "CMakeFiles/vorne_layer_core.dir/core/SystemErrorText.cpp.o.d"
  "CMakeFiles/vorne_layer_core.dir/vorne_layer_core_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_layer_core.dir/vorne_layer_core_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_layer_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
