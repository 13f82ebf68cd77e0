file(REMOVE_RECURSE
  "../../lib/libvorne_platform.pdb"
  "../../lib/libvorne_platform.so"
  ".rcc/qrc_vorne_translations.cpp"
  "CMakeFiles/vorne_platform_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_platform_autogen.dir/ParseCache.txt"
  "vorne_platform_autogen"
  "CMakeFiles/vorne_platform.dir/.rcc/qrc_vorne_translations.cpp.o"
  "CMakeFiles/vorne_platform.dir/.rcc/qrc_vorne_translations.cpp.o.d"
  "CMakeFiles/vorne_platform.dir/vorne_platform_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_platform.dir/vorne_platform_autogen/mocs_compilation.cpp.o.d"
  "translations/vorne_en.qm"
  "translations/vorne_es.qm"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
