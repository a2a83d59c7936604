# The code base's folders as layered libraries. Each brevanto_library() is one library over its
# folders, linking the libraries it uses; a library may use only libraries declared before it,
# so the graph cannot have a cycle. Headers share one include root, so linking alone would not
# stop a header-only include the wrong way: every build also checks each folder's includes
# against the graph (cmake/CheckLayers.cmake) and fails on an include of a folder it may not use,
# and on a used library that no include of the library's own folders reaches.
#
#   brevanto_library(<name> [FOLDERS <folder>...] [USES <library>...])
#
# A folder may include its own files, the folders listed before it in the same library, and every
# folder of the libraries its library uses, directly or through them. The files of a folder that
# an earlier library declares inside this one's (blackjack/rules in blackjack) are that library's
# alone. A library whose folders hold no source yet is an interface library, so a new folder
# needs only its line; one of no folders gathers the libraries it uses under one name.

if(NOT DEFINED BREVANTO_LAYER_ROOT)
  set(BREVANTO_LAYER_ROOT "${PROJECT_SOURCE_DIR}")  # where the layered folders are
endif()
set(BREVANTO_LAYER_GRAPH "${PROJECT_BINARY_DIR}/layers.graph")
set(BREVANTO_LAYER_CHECKER "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake")
set_property(GLOBAL PROPERTY BREVANTO_LAYER_LIBRARIES "")
set_property(GLOBAL PROPERTY BREVANTO_LAYER_GRAPH_TEXT "")
set_property(GLOBAL PROPERTY BREVANTO_LAYER_FOLDERS "")

# Drops from the list <var> of relative paths those that lie in one of the folders.
function(brevanto_drop_inner var)
  set(kept)
  foreach(path ${${var}})
    set(inner FALSE)
    foreach(folder ${ARGN})
      string(FIND "${path}" "${folder}/" at)
      if(at EQUAL 0)
        set(inner TRUE)
      endif()
    endforeach()
    if(NOT inner)
      list(APPEND kept "${path}")
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

function(brevanto_library name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
  if(NOT layer_FOLDERS AND NOT layer_USES)
    message(FATAL_ERROR "brevanto_library(${name}): no FOLDERS and no USES")
  endif()
  get_property(declared GLOBAL PROPERTY BREVANTO_LAYER_LIBRARIES)
  set(allowed)
  foreach(used ${layer_USES})
    if(NOT used IN_LIST declared)
      message(FATAL_ERROR "brevanto_library(${name}) uses ${used}, which is not a layered library "
                          "declared before it")
    endif()
    get_property(used_folders GLOBAL PROPERTY BREVANTO_LAYER_CLOSURE_${used})
    list(APPEND allowed ${used_folders})
  endforeach()

  set(sources)
  set(checked)
  get_property(declared_folders GLOBAL PROPERTY BREVANTO_LAYER_FOLDERS)
  foreach(folder ${layer_FOLDERS})
    file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS RELATIVE "${BREVANTO_LAYER_ROOT}"
         "${BREVANTO_LAYER_ROOT}/${folder}/*.cpp" "${BREVANTO_LAYER_ROOT}/${folder}/*.h")
    # A folder declared before inside this one is a library of its own (blackjack/rules in
    # blackjack): its files are not compiled twice.
    brevanto_drop_inner(folder_files ${declared_folders})
    foreach(file ${folder_files})
      list(APPEND checked "${BREVANTO_LAYER_ROOT}/${file}")
      if(file MATCHES "\\.cpp$")
        list(APPEND sources "${BREVANTO_LAYER_ROOT}/${file}")
      endif()
    endforeach()
    list(APPEND allowed ${folder})
    list(REMOVE_DUPLICATES allowed)
    string(JOIN "," allowed_text ${allowed})
    set_property(GLOBAL APPEND_STRING PROPERTY BREVANTO_LAYER_GRAPH_TEXT "${folder}=${allowed_text}\n")
  endforeach()
  string(JOIN "," folders_text ${layer_FOLDERS})
  string(JOIN "," uses_text ${layer_USES})
  set_property(GLOBAL APPEND_STRING PROPERTY BREVANTO_LAYER_GRAPH_TEXT
               "library ${name} folders=${folders_text} uses=${uses_text}\n")
  set_property(GLOBAL APPEND PROPERTY BREVANTO_LAYER_FOLDERS ${layer_FOLDERS})
  set_property(GLOBAL PROPERTY BREVANTO_LAYER_CLOSURE_${name} ${allowed})
  set_property(GLOBAL APPEND PROPERTY BREVANTO_LAYER_LIBRARIES ${name})
  set_property(GLOBAL APPEND PROPERTY BREVANTO_LAYER_FILES ${checked})

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${BREVANTO_LAYER_ROOT}")
    target_link_libraries(${name} PUBLIC ${layer_USES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${BREVANTO_LAYER_ROOT}")
    target_link_libraries(${name} INTERFACE ${layer_USES})
  endif()
endfunction()

# After the last brevanto_library(): the include check that every layered library waits for.
function(brevanto_check_layers)
  # Rewritten only when the graph changes, so a plain re-configure does not re-run the check.
  get_property(graph GLOBAL PROPERTY BREVANTO_LAYER_GRAPH_TEXT)
  file(WRITE "${BREVANTO_LAYER_GRAPH}.new" "${graph}")
  configure_file("${BREVANTO_LAYER_GRAPH}.new" "${BREVANTO_LAYER_GRAPH}" COPYONLY)
  get_property(files GLOBAL PROPERTY BREVANTO_LAYER_FILES)
  set(stamp "${PROJECT_BINARY_DIR}/layers.checked")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${BREVANTO_LAYER_ROOT}" "-DGRAPH=${BREVANTO_LAYER_GRAPH}"
            "-DSTAMP=${stamp}" -P "${BREVANTO_LAYER_CHECKER}"
    DEPENDS ${files} "${BREVANTO_LAYER_GRAPH}" "${BREVANTO_LAYER_CHECKER}"
    COMMENT "Checking the folders' includes against the layer graph"
    VERBATIM)
  add_custom_target(layer_check DEPENDS "${stamp}")
  get_property(libraries GLOBAL PROPERTY BREVANTO_LAYER_LIBRARIES)
  foreach(library ${libraries})
    add_dependencies(${library} layer_check)
  endforeach()
endfunction()
