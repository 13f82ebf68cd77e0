file(REMOVE_RECURSE
  "../../../lib/libvorne_host_samples.a"
  "../../../lib/libvorne_host_samples.pdb"
  "CMakeFiles/vorne_host_samples_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_host_samples_autogen.dir/ParseCache.txt"
  "vorne_host_samples_autogen"
  "CMakeFiles/vorne_host_samples.dir/SampleScreens.cpp.o"
  "CMakeFiles/vorne_host_samples.dir/SampleScreens.cpp.o.d"
  "CMakeFiles/vorne_host_samples.dir/TF_EspecieCobranca.cpp.o"
  "CMakeFiles/vorne_host_samples.dir/TF_EspecieCobranca.cpp.o.d"
  "CMakeFiles/vorne_host_samples.dir/TF_EspecieCobrancaDetalhe.cpp.o"
  "CMakeFiles/vorne_host_samples.dir/TF_EspecieCobrancaDetalhe.cpp.o.d"
  "CMakeFiles/vorne_host_samples.dir/vorne_host_samples_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_host_samples.dir/vorne_host_samples_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_host_samples.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
