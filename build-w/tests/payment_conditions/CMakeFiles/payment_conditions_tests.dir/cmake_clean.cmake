file(REMOVE_RECURSE
  "../../bin/payment_conditions_tests"
  "../../bin/payment_conditions_tests.pdb"
  "CMakeFiles/payment_conditions_tests_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/payment_conditions_tests_autogen.dir/ParseCache.txt"
  "payment_conditions_tests_autogen"
  "CMakeFiles/payment_conditions_tests.dir/DadosTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/DadosTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/EditorTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/EditorTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/ExportTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/ExportTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/IdiomasTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/IdiomasTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/ListaTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/ListaTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/PagamentoFixture.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/PagamentoFixture.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/RegrasTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/RegrasTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/SimulaVencimentosTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/SimulaVencimentosTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/SituacaoTest.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/SituacaoTest.cpp.o.d"
  "CMakeFiles/payment_conditions_tests.dir/payment_conditions_tests_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/payment_conditions_tests.dir/payment_conditions_tests_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/payment_conditions_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
