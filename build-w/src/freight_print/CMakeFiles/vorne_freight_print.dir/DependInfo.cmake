
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/freight_print/BillRow.cpp" "src/freight_print/CMakeFiles/vorne_freight_print.dir/BillRow.cpp.o" "gcc" "src/freight_print/CMakeFiles/vorne_freight_print.dir/BillRow.cpp.o.d"
  "/work/main/src/freight_print/FreightBillScreen.cpp" "src/freight_print/CMakeFiles/vorne_freight_print.dir/FreightBillScreen.cpp.o" "gcc" "src/freight_print/CMakeFiles/vorne_freight_print.dir/FreightBillScreen.cpp.o.d"
  "/work/main/src/freight_print/FreightPrint.cpp" "src/freight_print/CMakeFiles/vorne_freight_print.dir/FreightPrint.cpp.o" "gcc" "src/freight_print/CMakeFiles/vorne_freight_print.dir/FreightPrint.cpp.o.d"
  "/work/main/src/freight_print/FreightPrintRun.cpp" "src/freight_print/CMakeFiles/vorne_freight_print.dir/FreightPrintRun.cpp.o" "gcc" "src/freight_print/CMakeFiles/vorne_freight_print.dir/FreightPrintRun.cpp.o.d"
  "/work/main/src/freight_print/OstrevinLayout.cpp" "src/freight_print/CMakeFiles/vorne_freight_print.dir/OstrevinLayout.cpp.o" "gcc" "src/freight_print/CMakeFiles/vorne_freight_print.dir/OstrevinLayout.cpp.o.d"
  "/work/main/src/freight_print/QuelmarLayout.cpp" "src/freight_print/CMakeFiles/vorne_freight_print.dir/QuelmarLayout.cpp.o" "gcc" "src/freight_print/CMakeFiles/vorne_freight_print.dir/QuelmarLayout.cpp.o.d"
  "/work/main/build-w/src/freight_print/vorne_freight_print_autogen/mocs_compilation.cpp" "src/freight_print/CMakeFiles/vorne_freight_print.dir/vorne_freight_print_autogen/mocs_compilation.cpp.o" "gcc" "src/freight_print/CMakeFiles/vorne_freight_print.dir/vorne_freight_print_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
