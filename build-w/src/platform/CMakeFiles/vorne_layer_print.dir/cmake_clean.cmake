file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_print_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_layer_print_autogen.dir/ParseCache.txt"
  "vorne_layer_print_autogen"
  "CMakeFiles/vorne_layer_print.dir/print/DotMatrixPrinter.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/DotMatrixPrinter.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/EscPRenderer.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/EscPRenderer.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/PagePainter.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/PagePainter.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/Pc860.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/Pc860.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/PdfRenderer.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/PdfRenderer.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/PrintDocument.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/PrintDocument.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/PrintPreviewDialog.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/PrintPreviewDialog.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/PrintProgressDialog.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/PrintProgressDialog.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/RawPrintOutput.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/RawPrintOutput.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/print/TextGridRenderer.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/print/TextGridRenderer.cpp.o.d"
  "CMakeFiles/vorne_layer_print.dir/vorne_layer_print_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_layer_print.dir/vorne_layer_print_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_layer_print.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
