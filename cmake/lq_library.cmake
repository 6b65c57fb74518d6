# lq_library(): one folder of src/ as one library that sees only itself and what it links.
#
#   lq_library(<folder> FILES <sources and headers...> [LINKS <targets...>])
#
# makes the target lq_<folder>. Its headers are reached as "<folder>/<name>.h" through an include
# root of its own in the build tree, which holds only forwarding headers for the FILES listed, and
# which it passes on to whoever links it. src/ itself is never an include root, so an include of a
# folder that is not linked (an upper layer, or a sibling) does not build. A "<name>.h.in" among
# the FILES becomes the header "<folder>/<name>.h" with the project's variables filled in
# (@PROJECT_VERSION@).
function(lq_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FILES;LINKS")
  set(target lq_${folder})
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  set(sources)
  set(forwarders)
  foreach(file IN LISTS ARG_FILES)
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${target}: ${file} is listed but not in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    list(APPEND sources ${path})
    if(file MATCHES "^(.*\\.h)\\.in$")
      configure_file(${path} ${root}/${folder}/${CMAKE_MATCH_1} @ONLY)
      list(APPEND forwarders ${root}/${folder}/${CMAKE_MATCH_1})
    elseif(file MATCHES "\\.h$")
      # Written only when its text changes, so a configure run rebuilds nothing.
      file(CONFIGURE OUTPUT ${root}/${folder}/${file} CONTENT "#pragma once\n#include \"${path}\"\n")
      list(APPEND forwarders ${root}/${folder}/${file})
    endif()
  endforeach()
  # A header taken off the list must stop resolving.
  file(GLOB stale ${root}/${folder}/*)
  if(forwarders)
    list(REMOVE_ITEM stale ${forwarders})
  endif()
  if(stale)
    file(REMOVE ${stale})
  endif()

  list(FILTER sources INCLUDE REGEX "\\.(c|cpp)$")
  if(sources)
    add_library(${target} STATIC ${ARG_FILES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    target_compile_options(${target} PRIVATE ${LQ_WARNINGS})
  else()
    add_library(${target} INTERFACE ${ARG_FILES})
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
