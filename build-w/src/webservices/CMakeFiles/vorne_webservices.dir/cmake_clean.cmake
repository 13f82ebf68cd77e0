file(REMOVE_RECURSE
  "../../lib/libvorne_webservices.a"
  "../../lib/libvorne_webservices.pdb"
  "CMakeFiles/vorne_webservices_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_webservices_autogen.dir/ParseCache.txt"
  "vorne_webservices_autogen"
  "CMakeFiles/vorne_webservices.dir/BankSlipJson.cpp.o"
  "CMakeFiles/vorne_webservices.dir/BankSlipJson.cpp.o.d"
  "CMakeFiles/vorne_webservices.dir/BindingTables.cpp.o"
  "CMakeFiles/vorne_webservices.dir/BindingTables.cpp.o.d"
  "CMakeFiles/vorne_webservices.dir/Bindings.cpp.o"
  "CMakeFiles/vorne_webservices.dir/Bindings.cpp.o.d"
  "CMakeFiles/vorne_webservices.dir/SoapOperation.cpp.o"
  "CMakeFiles/vorne_webservices.dir/SoapOperation.cpp.o.d"
  "CMakeFiles/vorne_webservices.dir/UDeDadosParaJSON.cpp.o"
  "CMakeFiles/vorne_webservices.dir/UDeDadosParaJSON.cpp.o.d"
  "CMakeFiles/vorne_webservices.dir/XmlValueCodec.cpp.o"
  "CMakeFiles/vorne_webservices.dir/XmlValueCodec.cpp.o.d"
  "CMakeFiles/vorne_webservices.dir/vorne_webservices_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_webservices.dir/vorne_webservices_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_webservices.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
