
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/report/MemoryRecordSource.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/MemoryRecordSource.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/MemoryRecordSource.cpp.o.d"
  "/work/main/src/platform/report/PagePreview.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/PagePreview.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/PagePreview.cpp.o.d"
  "/work/main/src/platform/report/PageSetup.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/PageSetup.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/PageSetup.cpp.o.d"
  "/work/main/src/platform/report/Report.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/Report.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/Report.cpp.o.d"
  "/work/main/src/platform/report/ReportBand.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportBand.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportBand.cpp.o.d"
  "/work/main/src/platform/report/ReportDocument.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportDocument.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportDocument.cpp.o.d"
  "/work/main/src/platform/report/ReportImage.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportImage.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportImage.cpp.o.d"
  "/work/main/src/platform/report/ReportPainting.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportPainting.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportPainting.cpp.o.d"
  "/work/main/src/platform/report/ReportPreview.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportPreview.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportPreview.cpp.o.d"
  "/work/main/src/platform/report/ReportShape.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportShape.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportShape.cpp.o.d"
  "/work/main/src/platform/report/ReportTextItem.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportTextItem.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/report/ReportTextItem.cpp.o.d"
  "/work/main/build-w/src/platform/vorne_layer_report_autogen/mocs_compilation.cpp" "src/platform/CMakeFiles/vorne_layer_report.dir/vorne_layer_report_autogen/mocs_compilation.cpp.o" "gcc" "src/platform/CMakeFiles/vorne_layer_report.dir/vorne_layer_report_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
