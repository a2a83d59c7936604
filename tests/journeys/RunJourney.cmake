# Runs one or more journey scripts in turn on a data folder made for this run alone, then checks
# the last run's exit code and what it printed. Lists arrive joined by '|' so they survive the
# command line. A journey that fails keeps its data folder for a look, and says where.
string(REPLACE "|" ";" scripts "${SCRIPTS}")
string(REPLACE "|" ";" game_args "${GAME_ARGS}")
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE DATA OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
function(fail why)
  message(FATAL_ERROR "${why} (its data folder: ${DATA})")
endfunction()
if(DEFINED ENV{BREVANTO_JOURNEY_DEVICE_ID})
  file(WRITE "${DATA}/device_id" "$ENV{BREVANTO_JOURNEY_DEVICE_ID}")
endif()
set(ENV{BREVANTO_DATA_DIR} "${DATA}")
if(STORE_SQL)
  execute_process(COMMAND "${STORE_TOOL}" "${DATA}/preferences.db" "${STORE_SQL}"
                  RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    fail("the store of ${STORE_SQL} could not be made")
  endif()
endif()

foreach(script IN LISTS scripts)
  execute_process(COMMAND "${GAME}" --headless --script "${script}" ${game_args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("== ${script} (exit ${code})\n${out}\n-- stderr --\n${err}")
  if(REFUSE_STDERR AND err MATCHES "${REFUSE_STDERR}")
    fail("${script} wrote '${REFUSE_STDERR}' to its error stream")
  endif()
  if(NOT code EQUAL 0)
    break()
  endif()
endforeach()

if(NOT code EQUAL "${EXPECT_EXIT}")
  fail("the journey exited ${code}, expected ${EXPECT_EXIT}")
endif()
if(EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
  fail("the journey's output does not match '${EXPECT_STDOUT}'")
endif()
if(EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  fail("the journey's errors do not match '${EXPECT_STDERR}'")
endif()
file(REMOVE_RECURSE "${DATA}")
