# Configures and builds the layer fixture in a scratch folder; passes when the build succeeds
# (CASE=right_way_include) or fails at the layer check with the fault that CASE plants.
#
#   cmake -DFIXTURE=<fixture source> -DWORK=<scratch folder> -DLAYERS_MODULE=<Layers.cmake>
#         -DCASE=right_way_include|wrong_way_include|unused_dependency|indirect_dependency
#         -P RunFixture.cmake
cmake_minimum_required(VERSION 3.25)

set(expected_wrong_way_include "low/Reach.h: low/ may not include \"high/High.h\" \\(high/\\)")
set(expected_unused_dependency "high uses spare, but no include of high/ reaches it")
set(expected_indirect_dependency "high uses side, but no include of high/ reaches it")

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${FIXTURE}" -B "${WORK}" -G Ninja
                        "-DLAYERS_MODULE=${LAYERS_MODULE}" "-DCASE=${CASE}"
                RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "The fixture does not configure:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}"
                RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(CASE STREQUAL "right_way_include")
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "The right fixture does not build:\n${output}")
  endif()
  # high/core is core's alone: high compiles none of it again.
  file(GLOB_RECURSE core_objects "${WORK}/*Core.cpp.o")
  list(LENGTH core_objects core_object_count)
  if(NOT core_object_count EQUAL 1)
    message(FATAL_ERROR "high/core/Core.cpp is compiled ${core_object_count} times:\n"
                        "${core_objects}")
  endif()
else()
  if(built EQUAL 0)
    message(FATAL_ERROR "The fixture with its ${CASE} fault built:\n${output}")
  endif()
  if(NOT output MATCHES "${expected_${CASE}}")
    message(FATAL_ERROR "The build failed, but not at the layer check's ${CASE} fault:\n${output}")
  endif()
  if(NOT output MATCHES "1 fault\\(s\\) against the layer graph")
    message(FATAL_ERROR "The layer check found more than the ${CASE} fault:\n${output}")
  endif()
endif()
file(REMOVE_RECURSE "${WORK}")
