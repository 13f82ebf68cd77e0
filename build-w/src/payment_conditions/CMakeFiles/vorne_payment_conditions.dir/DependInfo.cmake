
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/payment_conditions/ManutencaoCondicao.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/ManutencaoCondicao.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/ManutencaoCondicao.cpp.o.d"
  "/work/main/src/payment_conditions/RegrasCondicaoPagamento.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/RegrasCondicaoPagamento.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/RegrasCondicaoPagamento.cpp.o.d"
  "/work/main/src/payment_conditions/SimulaVencimentos.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/SimulaVencimentos.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/SimulaVencimentos.cpp.o.d"
  "/work/main/src/payment_conditions/SituacaoCondicao.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/SituacaoCondicao.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/SituacaoCondicao.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento_Dados.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Dados.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Dados.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento_Data_Emissao.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Data_Emissao.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Data_Emissao.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento_Detalhe.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Detalhe.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Detalhe.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento_DetalheComandos.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_DetalheComandos.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_DetalheComandos.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento_Entidade.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Entidade.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Entidade.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento_Parcela.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Parcela.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Parcela.cpp.o.d"
  "/work/main/src/payment_conditions/U_Condicao_Pagamento_Parcela_Fixa.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Parcela_Fixa.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Condicao_Pagamento_Parcela_Fixa.cpp.o.d"
  "/work/main/src/payment_conditions/U_GruposPermitidosDetalhes.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_GruposPermitidosDetalhes.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_GruposPermitidosDetalhes.cpp.o.d"
  "/work/main/src/payment_conditions/U_Simula_Vencimentos.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Simula_Vencimentos.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/U_Simula_Vencimentos.cpp.o.d"
  "/work/main/build-w/src/payment_conditions/vorne_payment_conditions_autogen/mocs_compilation.cpp" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/vorne_payment_conditions_autogen/mocs_compilation.cpp.o" "gcc" "src/payment_conditions/CMakeFiles/vorne_payment_conditions.dir/vorne_payment_conditions_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-w/src/framework/CMakeFiles/vorne_framework.dir/DependInfo.cmake"
  "/work/main/build-w/src/lookup/CMakeFiles/vorne_lookup.dir/DependInfo.cmake"
  "/work/main/build-w/src/datamodule/CMakeFiles/vorne_datamodule.dir/DependInfo.cmake"
  "/work/main/build-w/src/platform/CMakeFiles/vorne_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
