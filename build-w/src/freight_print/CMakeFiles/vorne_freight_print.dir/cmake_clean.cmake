file(REMOVE_RECURSE
  "../../lib/libvorne_freight_print.a"
  "../../lib/libvorne_freight_print.pdb"
  "CMakeFiles/vorne_freight_print_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_freight_print_autogen.dir/ParseCache.txt"
  "vorne_freight_print_autogen"
  "CMakeFiles/vorne_freight_print.dir/BillRow.cpp.o"
  "CMakeFiles/vorne_freight_print.dir/BillRow.cpp.o.d"
  "CMakeFiles/vorne_freight_print.dir/FreightBillScreen.cpp.o"
  "CMakeFiles/vorne_freight_print.dir/FreightBillScreen.cpp.o.d"
  "CMakeFiles/vorne_freight_print.dir/FreightPrint.cpp.o"
  "CMakeFiles/vorne_freight_print.dir/FreightPrint.cpp.o.d"
  "CMakeFiles/vorne_freight_print.dir/FreightPrintRun.cpp.o"
  "CMakeFiles/vorne_freight_print.dir/FreightPrintRun.cpp.o.d"
  "CMakeFiles/vorne_freight_print.dir/OstrevinLayout.cpp.o"
  "CMakeFiles/vorne_freight_print.dir/OstrevinLayout.cpp.o.d"
  "CMakeFiles/vorne_freight_print.dir/QuelmarLayout.cpp.o"
  "CMakeFiles/vorne_freight_print.dir/QuelmarLayout.cpp.o.d"
  "CMakeFiles/vorne_freight_print.dir/vorne_freight_print_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_freight_print.dir/vorne_freight_print_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_freight_print.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
