file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_soap_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_layer_soap_autogen.dir/ParseCache.txt"
  "vorne_layer_soap_autogen"
  "CMakeFiles/vorne_layer_soap.dir/soap/InvokableRegistry.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/soap/InvokableRegistry.cpp.o.d"
  "CMakeFiles/vorne_layer_soap.dir/soap/OptionsText.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/soap/OptionsText.cpp.o.d"
  "CMakeFiles/vorne_layer_soap.dir/soap/Remotable.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/soap/Remotable.cpp.o.d"
  "CMakeFiles/vorne_layer_soap.dir/soap/RemotableClass.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/soap/RemotableClass.cpp.o.d"
  "CMakeFiles/vorne_layer_soap.dir/soap/RemotableTypeRegistry.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/soap/RemotableTypeRegistry.cpp.o.d"
  "CMakeFiles/vorne_layer_soap.dir/soap/XSDateTime.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/soap/XSDateTime.cpp.o.d"
  "CMakeFiles/vorne_layer_soap.dir/soap/XSDecimal.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/soap/XSDecimal.cpp.o.d"
  "CMakeFiles/vorne_layer_soap.dir/vorne_layer_soap_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_layer_soap.dir/vorne_layer_soap_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_layer_soap.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
