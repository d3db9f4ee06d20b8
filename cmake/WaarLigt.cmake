# wl_add_library(NAME [EXCLUDE file.cpp...] [DEPS target...])
# One static library per source folder: every .cpp of the calling folder (but the excluded
# ones), headers included as "<folder>/<File>.h" from src/. Registers the target so that
# the test and benchmark executables can link everything at once, and records its folder
# and dependencies for the layering check.
function(wl_add_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC wl_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE wl_options ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY WL_LIBRARIES ${name})
  wl_record_folder(${name} ${ARG_DEPS})
endfunction()

# Records that target NAME is built from the calling folder's sources and uses DEPS.
function(wl_record_folder name)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(own_deps)
  foreach(dep ${ARGN})
    if(dep MATCHES "^wl_")
      list(APPEND own_deps ${dep})
    endif()
  endforeach()
  list(JOIN own_deps " " own_deps)
  set_property(GLOBAL APPEND PROPERTY WL_LIBRARY_LINES "${name} ${folder}: ${own_deps}")
endfunction()

# Writes build/wl_libraries.txt: one line per library, "name folder: dependencies", which
# tools/check_layers.py reads.
function(wl_write_library_graph)
  get_property(lines GLOBAL PROPERTY WL_LIBRARY_LINES)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/wl_libraries.txt CONTENT "${text}\n")
endfunction()
