# Checks the quoted includes of every layered folder against the layer graph that Layers.cmake
# wrote: one line per folder, "<folder>=<the folders it may include, comma-separated>". An
# include names the folder of the longest matching prefix; includes of no layered folder (the
# system's, third-party headers) are not checked. Lists each include the wrong way and fails.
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
foreach(entry ${entries})
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
  set(folder "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" allowed_${folder} "${CMAKE_MATCH_2}")
  list(APPEND folders "${folder}")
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
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file ${files})
    folder_of("${file}" home)
    if(NOT home STREQUAL folder)
      continue()  # a deeper layered folder checks it
    endif()
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX MATCH "\"([^\"]+)\"" quoted "${line}")
      folder_of("${CMAKE_MATCH_1}" target)
      if(target AND NOT target IN_LIST allowed_${folder})
        list(APPEND faults "${file}: ${folder}/ may not include \"${CMAKE_MATCH_1}\" (${target}/)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  string(JOIN "\n  " listed ${faults})
  message(FATAL_ERROR "${count} include(s) against the layer graph "
                      "(see docs/architecture.md):\n  ${listed}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
