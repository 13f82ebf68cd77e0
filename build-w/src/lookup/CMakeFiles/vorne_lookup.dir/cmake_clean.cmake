file(REMOVE_RECURSE
  "../../lib/libvorne_lookup.a"
  "../../lib/libvorne_lookup.pdb"
  "CMakeFiles/vorne_lookup_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/vorne_lookup_autogen.dir/ParseCache.txt"
  "vorne_lookup_autogen"
  "CMakeFiles/vorne_lookup.dir/CommaText.cpp.o"
  "CMakeFiles/vorne_lookup.dir/CommaText.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/FiltroSql.cpp.o"
  "CMakeFiles/vorne_lookup.dir/FiltroSql.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/PainelPesquisa.cpp.o"
  "CMakeFiles/vorne_lookup.dir/PainelPesquisa.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/PesquisaSql.cpp.o"
  "CMakeFiles/vorne_lookup.dir/PesquisaSql.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/TF_FiltroGlobal.cpp.o"
  "CMakeFiles/vorne_lookup.dir/TF_FiltroGlobal.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaBase.cpp.o"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaBase.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal.cpp.o"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal2.cpp.o"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal2.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5.cpp.o"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5Report.cpp.o"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaGlobal5Report.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaPorCampo.cpp.o"
  "CMakeFiles/vorne_lookup.dir/TF_PesquisaPorCampo.cpp.o.d"
  "CMakeFiles/vorne_lookup.dir/vorne_lookup_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/vorne_lookup.dir/vorne_lookup_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/vorne_lookup.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
