# Configures and builds the layer fixture in a scratch folder of this run's own; passes when the
# build succeeds (right way) or fails at the include check naming the wrong include
# (WRONG_WAY=ON).
#
#   cmake -DFIXTURE=<fixture source> -DLAYERS_MODULE=<Layers.cmake> -DWRONG_WAY=ON|OFF
#         -P RunFixture.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND mktemp -d OUTPUT_VARIABLE WORK OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
function(fail why)
  file(REMOVE_RECURSE "${WORK}")
  message(FATAL_ERROR "${why}")
endfunction()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${FIXTURE}" -B "${WORK}" -G Ninja
                        "-DLAYERS_MODULE=${LAYERS_MODULE}" "-DWRONG_WAY=${WRONG_WAY}"
                RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  fail("The fixture does not configure:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}"
                RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(WRONG_WAY)
  if(built EQUAL 0)
    fail("low/ included high/ and the build passed:\n${output}")
  endif()
  if(NOT output MATCHES "low/Reach.h: low/ may not include \"high/High.h\" \\(high/\\)")
    fail("The build failed, but not at the include check:\n${output}")
  endif()
elseif(NOT built EQUAL 0)
  fail("The right-way fixture does not build:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
