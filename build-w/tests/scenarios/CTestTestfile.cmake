# CMake generated Testfile for 
# Source directory: /work/main/tests/scenarios
# Build directory: /work/main/build-w/tests/scenarios
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[scenario_carregado_antes]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/carregado_antes.scn")
set_tests_properties([=[scenario_carregado_antes]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_condicao_dia_fixo]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/condicao_dia_fixo.scn")
set_tests_properties([=[scenario_condicao_dia_fixo]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_condicao_periodo]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/condicao_periodo.scn")
set_tests_properties([=[scenario_condicao_periodo]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_condicao_regras]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/condicao_regras.scn")
set_tests_properties([=[scenario_condicao_regras]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_condicao_variavel]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/condicao_variavel.scn")
set_tests_properties([=[scenario_condicao_variavel]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_conhecimentos]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/conhecimentos.scn")
set_tests_properties([=[scenario_conhecimentos]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_duas_listas]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/duas_listas.scn")
set_tests_properties([=[scenario_duas_listas]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_erro_banco]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/erro_banco.scn")
set_tests_properties([=[scenario_erro_banco]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_idioma]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/idioma.scn")
set_tests_properties([=[scenario_idioma]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_inicio_falho]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/inicio_falho.scn")
set_tests_properties([=[scenario_inicio_falho]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_numeros_locale_c]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/numeros_locale_c.scn")
set_tests_properties([=[scenario_numeros_locale_c]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_pesquisas]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/pesquisas.scn")
set_tests_properties([=[scenario_pesquisas]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
add_test([=[scenario_quinhentos_conhecimentos]=] "/work/main/tests/scenarios/run-scenario.sh" "/work/main/build-w/bin" "/work/main/tests/scenarios/quinhentos_conhecimentos.scn")
set_tests_properties([=[scenario_quinhentos_conhecimentos]=] PROPERTIES  LABELS "scenario" TIMEOUT "180" _BACKTRACE_TRIPLES "/work/main/tests/scenarios/CMakeLists.txt;6;add_test;/work/main/tests/scenarios/CMakeLists.txt;0;")
