# The game started from a folder of no importance, as built and as installed under a temporary
# prefix: each must read the packed configuration, not play on the placeholders, and find the
# machines' bundles the build packed in its local content host.
# Run with -DBUILD_DIR=<the build tree> -DGAME=<the built game>.

execute_process(COMMAND mktemp -d OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${work}/elsewhere)

function(play program what)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=BREVANTO_RESOURCES_DIR
            BREVANTO_DATA_DIR=${work}/player ${program} --headless --seconds 0.1
    WORKING_DIRECTORY ${work}/elsewhere
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${what} ended with ${status}:\n${output}")
  endif()
  if(output MATCHES "no packed" OR output MATCHES "placeholders")
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${what} did not find its packed data:\n${output}")
  endif()
  if(output MATCHES "no bundle at")
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${what} did not find the bundles:\n${output}")
  endif()
endfunction()

play(${GAME} "The built game")

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/prefix
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "The install failed:\n${output}")
endif()
foreach(installed bin/brevanto bin/brevanto-sim share/brevanto/config/ApplicationConfig.json
                  share/brevanto/data/knobs.json share/brevanto/bundles/blackjack/v1/Tessel4.zip)
  if(NOT EXISTS ${work}/prefix/${installed})
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "The install holds no ${installed}")
  endif()
endforeach()
play(${work}/prefix/bin/brevanto "The installed game")

file(REMOVE_RECURSE ${work})
