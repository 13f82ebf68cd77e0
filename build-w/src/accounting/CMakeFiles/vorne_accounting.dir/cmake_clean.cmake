file(REMOVE_RECURSE
  "../../lib/libvorne_accounting.a"
  "../../lib/libvorne_accounting.pdb"
  "CMakeFiles/vorne_accounting_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_accounting_autogen.dir/ParseCache.txt"
  "vorne_accounting_autogen"
  "CMakeFiles/vorne_accounting.dir/TF_ProcessarContabilizacaoInconsistencia.cpp.o"
  "CMakeFiles/vorne_accounting.dir/TF_ProcessarContabilizacaoInconsistencia.cpp.o.d"
  "CMakeFiles/vorne_accounting.dir/vorne_accounting_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_accounting.dir/vorne_accounting_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_accounting.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
