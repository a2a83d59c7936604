# Checks the quoted includes of every layered folder against the layer graph that Layers.cmake
# wrote: one line per folder, "<folder>=<the folders it may include, comma-separated>", and one
# per library, "library <name> folders=<its folders> uses=<the libraries it declares>". An
# include names the folder of the longest matching prefix; includes of no layered folder (the
# system's, third-party headers) are not checked. Lists each include the wrong way and each
# declared use that no include needs, and fails.
#
#   cmake -DROOT=<source root> -DGRAPH=<graph file> [-DSTAMP=<file touched on success>] -P ...

cmake_minimum_required(VERSION 3.25)

foreach(required ROOT GRAPH)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckLayers: -D${required}=... is required")
  endif()
endforeach()

file(STRINGS "${GRAPH}" entries)
set(folders)
set(libraries)
foreach(entry ${entries})
  if(entry MATCHES "^library ([^ ]+) folders=([^ ]*) uses=(.*)$")
    list(APPEND libraries "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" folders_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    string(REPLACE "," ";" uses_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
  elseif(entry MATCHES "^([^=]+)=(.*)$")
    set(folder "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" allowed_${folder} "${CMAKE_MATCH_2}")
    list(APPEND folders "${folder}")
  endif()
endforeach()

# The folder of a path: the longest layered folder it lies in, or empty.
function(folder_of path out)
  set(best "")
  string(LENGTH "" best_length)
  foreach(folder ${folders})
    string(LENGTH "${folder}" length)
    string(SUBSTRING "${path}/" 0 ${length} head)
    if(head STREQUAL folder AND length GREATER best_length)
      string(SUBSTRING "${path}/" ${length} 1 next)
      if(next STREQUAL "/")
        set(best "${folder}")
        set(best_length ${length})
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults)
foreach(folder ${folders})
  set(has_files_${folder} FALSE)
  set(reached_${folder})
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file ${files})
    folder_of("${file}" home)
    if(NOT home STREQUAL folder)
      continue()  # a deeper layered folder checks it
    endif()
    set(has_files_${folder} TRUE)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX MATCH "\"([^\"]+)\"" quoted "${line}")
      folder_of("${CMAKE_MATCH_1}" target)
      if(target AND NOT target IN_LIST allowed_${folder})
        list(APPEND faults "${file}: ${folder}/ may not include \"${CMAKE_MATCH_1}\" (${target}/)")
      endif()
      if(target)
        list(APPEND reached_${folder} "${target}")
      endif()
    endforeach()
  endforeach()
endforeach()

# The folders through which a use counts as reached: a library's own, or, for one of no folders
# that gathers others under one name (engine), those of the libraries it gathers. Libraries come
# in declaration order, so the gathered ones are known first.
foreach(library ${libraries})
  if(folders_of_${library})
    set(reach_folders_of_${library} ${folders_of_${library}})
  else()
    set(reach_folders_of_${library})
    foreach(used ${uses_of_${library}})
      list(APPEND reach_folders_of_${library} ${reach_folders_of_${used}})
    endforeach()
  endif()
endforeach()

# A declared use that no include of the library's own folders reaches is a link the code does not
# need, and a layer drawn where there is none. A use reached only through another used library
# counts as unused. A library with no files yet has nothing to include, so its uses wait for it.
foreach(library ${libraries})
  set(reached)
  set(has_files FALSE)
  foreach(folder ${folders_of_${library}})
    list(APPEND reached ${reached_${folder}})
    if(has_files_${folder})
      set(has_files TRUE)
    endif()
  endforeach()
  if(NOT has_files)
    continue()
  endif()
  foreach(used ${uses_of_${library}})
    set(used_reached FALSE)
    foreach(used_folder ${reach_folders_of_${used}})
      if(used_folder IN_LIST reached)
        set(used_reached TRUE)
      endif()
    endforeach()
    if(NOT used_reached)
      string(JOIN "/, " own ${folders_of_${library}})
      list(APPEND faults "${library} uses ${used}, but no include of ${own}/ reaches it")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  string(JOIN "\n  " listed ${faults})
  message(FATAL_ERROR "${count} fault(s) against the layer graph "
                      "(see docs/architecture.md):\n  ${listed}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
