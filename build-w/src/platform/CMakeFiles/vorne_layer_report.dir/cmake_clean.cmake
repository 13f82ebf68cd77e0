file(REMOVE_RECURSE
  "CMakeFiles/vorne_layer_report_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_layer_report_autogen.dir/ParseCache.txt"
  "vorne_layer_report_autogen"
  "CMakeFiles/vorne_layer_report.dir/report/MemoryRecordSource.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/MemoryRecordSource.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/PagePreview.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/PagePreview.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/PageSetup.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/PageSetup.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/Report.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/Report.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/ReportBand.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/ReportBand.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/ReportDocument.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/ReportDocument.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/ReportImage.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/ReportImage.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/ReportPainting.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/ReportPainting.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/ReportPreview.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/ReportPreview.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/ReportShape.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/ReportShape.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/report/ReportTextItem.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/report/ReportTextItem.cpp.o.d"
  "CMakeFiles/vorne_layer_report.dir/vorne_layer_report_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_layer_report.dir/vorne_layer_report_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_layer_report.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
