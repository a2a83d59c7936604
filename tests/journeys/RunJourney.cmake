# Runs one or more journey scripts in turn on a data folder made afresh, then checks the last
# run's exit code and what it printed. Lists arrive joined by '|' so they survive the command line.
string(REPLACE "|" ";" scripts "${SCRIPTS}")
string(REPLACE "|" ";" game_args "${GAME_ARGS}")
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(ENV{BREVANTO_DATA_DIR} "${DATA}")

foreach(script IN LISTS scripts)
  execute_process(COMMAND "${GAME}" --headless --script "${script}" ${game_args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("== ${script} (exit ${code})\n${out}\n-- stderr --\n${err}")
  if(REFUSE_STDERR AND err MATCHES "${REFUSE_STDERR}")
    message(FATAL_ERROR "${script} wrote '${REFUSE_STDERR}' to its error stream")
  endif()
  if(NOT code EQUAL 0)
    break()
  endif()
endforeach()

if(NOT code EQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "the journey exited ${code}, expected ${EXPECT_EXIT}")
endif()
if(EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
  message(FATAL_ERROR "the journey's output does not match '${EXPECT_STDOUT}'")
endif()
if(EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "the journey's errors do not match '${EXPECT_STDERR}'")
endif()
