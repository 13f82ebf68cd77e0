
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/fuzz/ReplayMain.cpp" "fuzz/CMakeFiles/fuzz_soap_codec.dir/ReplayMain.cpp.o" "gcc" "fuzz/CMakeFiles/fuzz_soap_codec.dir/ReplayMain.cpp.o.d"
  "/work/main/fuzz/SoapCodecFuzz.cpp" "fuzz/CMakeFiles/fuzz_soap_codec.dir/SoapCodecFuzz.cpp.o" "gcc" "fuzz/CMakeFiles/fuzz_soap_codec.dir/SoapCodecFuzz.cpp.o.d"
  "/work/main/build-w/fuzz/fuzz_soap_codec_autogen/mocs_compilation.cpp" "fuzz/CMakeFiles/fuzz_soap_codec.dir/fuzz_soap_codec_autogen/mocs_compilation.cpp.o" "gcc" "fuzz/CMakeFiles/fuzz_soap_codec.dir/fuzz_soap_codec_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/webservices/CMakeFiles/vorne_webservices.dir/DependInfo.cmake"
  "/work/main/build-w/src/webservices/CMakeFiles/vorne_binding_parser.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
