
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/print/DotMatrixPrinter.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/DotMatrixPrinter.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/DotMatrixPrinter.cpp.o.d"
  "/work/main/src/platform/print/EscPRenderer.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/EscPRenderer.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/EscPRenderer.cpp.o.d"
  "/work/main/src/platform/print/PagePainter.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PagePainter.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PagePainter.cpp.o.d"
  "/work/main/src/platform/print/Pc860.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/Pc860.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/Pc860.cpp.o.d"
  "/work/main/src/platform/print/PdfRenderer.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PdfRenderer.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PdfRenderer.cpp.o.d"
  "/work/main/src/platform/print/PrintDocument.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PrintDocument.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PrintDocument.cpp.o.d"
  "/work/main/src/platform/print/PrintPreviewDialog.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PrintPreviewDialog.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PrintPreviewDialog.cpp.o.d"
  "/work/main/src/platform/print/PrintProgressDialog.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PrintProgressDialog.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/PrintProgressDialog.cpp.o.d"
  "/work/main/src/platform/print/RawPrintOutput.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/RawPrintOutput.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/RawPrintOutput.cpp.o.d"
  "/work/main/src/platform/print/TextGridRenderer.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/print/TextGridRenderer.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/print/TextGridRenderer.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_print_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_print.dir/vorne_layer_print_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_print.dir/vorne_layer_print_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
