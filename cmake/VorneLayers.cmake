# Layers. Each layer target compiles against an include folder of its own, made of links to the
# headers it may use: its own and those of the layers below it (and theirs), each under the path it
# is included by, relative to the layer family's root (src/platform for the platform, src above
# it: "data/Query.h", "lookup/TF_PesquisaGlobal.h"). A file that includes a layer above its own,
# or one beside it that it does not name, fails to build.
#
# vorne_layer(TARGET OBJECT|STATIC|SHARED|EXECUTABLE ROOT dir [IN product] SOURCES file...
#             [BELOW layer-target...] [QT module...] [LIBS other...])
#   IN       the library the layer's objects are linked into (an OBJECT layer inside a shared
#            library); layers above that are not OBJECT link that library instead of the layer.
#   SOURCES  relative to the current source folder; only the headers listed are seen from above.
set(VORNE_LAYER_INCLUDE ${CMAKE_BINARY_DIR}/layer_headers)

function(vorne_layer target type)
  cmake_parse_arguments(L "" "ROOT;IN" "SOURCES;BELOW;QT;LIBS" ${ARGN})
  if(type STREQUAL "EXECUTABLE")
    add_executable(${target} ${L_SOURCES})
    set(scope PRIVATE)
  else()
    add_library(${target} ${type} ${L_SOURCES})
    set(scope PUBLIC)
  endif()
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  set_property(GLOBAL PROPERTY vorne_layer_${target}_defined TRUE)
  set_property(GLOBAL PROPERTY vorne_layer_${target}_in ${L_IN})

  # Visible headers as "path as included|file": the layer's own, then what the layers below see.
  set(visible)
  foreach(source ${L_SOURCES})
    if(source MATCHES "\\.h$")
      file(RELATIVE_PATH included ${L_ROOT} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      list(APPEND visible "${included}|${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    endif()
  endforeach()
  foreach(below ${L_BELOW})
    get_property(below_defined GLOBAL PROPERTY vorne_layer_${below}_defined)
    if(NOT below_defined)
      message(FATAL_ERROR "${target}: layer ${below} is not defined before it")
    endif()
    get_property(below_headers GLOBAL PROPERTY vorne_layer_${below}_headers)
    list(APPEND visible ${below_headers})
    get_property(below_in GLOBAL PROPERTY vorne_layer_${below}_in)
    # An OBJECT layer takes only the usage requirements of the one below; a library links the
    # library that holds the objects, so they are linked once.
    if(below_in AND NOT type STREQUAL "OBJECT")
      target_link_libraries(${target} ${scope} ${below_in})
    else()
      target_link_libraries(${target} ${scope} ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY vorne_layer_${target}_headers ${visible})

  # The links one by one: a layer that sees drivers/sqlite does not see drivers/qtsql beside it.
  set(include_dir ${VORNE_LAYER_INCLUDE}/${target})
  file(REMOVE_RECURSE ${include_dir})
  foreach(entry ${visible})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 included)
    list(GET parts 1 header)
    get_filename_component(folder ${included} DIRECTORY)
    file(MAKE_DIRECTORY ${include_dir}/${folder})
    file(CREATE_LINK ${header} ${include_dir}/${included} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${include_dir})

  foreach(module ${L_QT})
    target_link_libraries(${target} ${scope} Qt6::${module})
  endforeach()
  if(L_LIBS)
    target_link_libraries(${target} ${scope} ${L_LIBS})
  endif()
endfunction()

# vorne_layer_test(NAME LAYER-TARGET FORBIDDEN): a file that includes one of LAYER-TARGET's own
# headers, then FORBIDDEN, compiled against that layer's include folder, fails on FORBIDDEN and
# nothing else (the header before it resolves).
function(vorne_layer_test name target forbidden)
  get_property(headers GLOBAL PROPERTY vorne_layer_${target}_headers)
  list(GET headers 0 own)
  string(REGEX REPLACE "\\|.*" "" own "${own}")
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(WRITE ${probe} "#include \"${own}\"\n#include \"${forbidden}\"\n")
  set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  add_test(NAME ${name}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fPIC -fsyntax-only
                   "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>" ${probe}
           COMMAND_EXPAND_LISTS)
  # GCC's wording, then clang's (the sanitizer build).
  set_tests_properties(${name} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${forbidden}: No such file;'${forbidden}' file not found")
endfunction()
