# Fails when a program loads a library of the game's scenes, windows or storage: the simulators
# are built on the rules alone, so that a machine without a display or those libraries runs them.
#
#   cmake -DPROGRAM=<executable> -P LinksNoGameLibraries.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ldd "${PROGRAM}" RESULT_VARIABLE listed OUTPUT_VARIABLE loaded
                ERROR_VARIABLE loaded)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "ldd cannot list ${PROGRAM}:\n${loaded}")
endif()
string(REGEX MATCHALL "[^\n]*(libSDL2|libcurl|libsqlite3|imgui)[^\n]*" forbidden "${loaded}")
if(forbidden)
  string(JOIN "\n" listed_forbidden ${forbidden})
  message(FATAL_ERROR "${PROGRAM} loads libraries of the game:\n${listed_forbidden}")
endif()
