
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/payment_conditions/DadosTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/DadosTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/DadosTest.cpp.o.d"
  "/work/main/tests/payment_conditions/EditorTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/EditorTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/EditorTest.cpp.o.d"
  "/work/main/tests/payment_conditions/ExportTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/ExportTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/ExportTest.cpp.o.d"
  "/work/main/tests/payment_conditions/IdiomasTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/IdiomasTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/IdiomasTest.cpp.o.d"
  "/work/main/tests/payment_conditions/ListaTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/ListaTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/ListaTest.cpp.o.d"
  "/work/main/tests/payment_conditions/PagamentoFixture.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/PagamentoFixture.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/PagamentoFixture.cpp.o.d"
  "/work/main/tests/payment_conditions/RegrasTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/RegrasTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/RegrasTest.cpp.o.d"
  "/work/main/tests/payment_conditions/SimulaVencimentosTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/SimulaVencimentosTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/SimulaVencimentosTest.cpp.o.d"
  "/work/main/tests/payment_conditions/SituacaoTest.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/SituacaoTest.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/SituacaoTest.cpp.o.d"
  "/work/main/build-w/tests/payment_conditions/payment_conditions_tests_autogen/mocs_compilation.cpp" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/payment_conditions_tests_autogen/mocs_compilation.cpp.o" "gcc" "tests/payment_conditions/CMakeFiles/payment_conditions_tests.dir/payment_conditions_tests_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_main.dir/DependInfo.cmake"
  "/work/main/build-w/src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/DependInfo.cmake"
  "/work/main/build-w/src/library/CMakeFiles/vorne_library.dir/DependInfo.cmake"
  "/work/main/build-w/tests/support/CMakeFiles/vorne_test_erp.dir/DependInfo.cmake"
  "/work/main/build-w/src/accounting/CMakeFiles/vorne_accounting.dir/DependInfo.cmake"
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/erpdb/CMakeFiles/vorne_erpdb.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
