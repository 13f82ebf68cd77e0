file(REMOVE_RECURSE
  "translations/vorne_en.qm"
  "translations/vorne_es.qm"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/vorne_platform_other_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
