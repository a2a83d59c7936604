# A program loads none of the named shared libraries: ldd lists none whose name contains one.
# Run with -DPROGRAM=<the built program> -DFORBIDDEN=<name;name...>.

execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE listed
                ERROR_VARIABLE listed)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} ended with ${status}:\n${listed}")
endif()
string(TOLOWER "${listed}" lowered)
set(found)
foreach(name ${FORBIDDEN})
  string(TOLOWER "${name}" lowered_name)
  string(FIND "${lowered}" "${lowered_name}" at)
  if(NOT at EQUAL -1)
    list(APPEND found ${name})
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${PROGRAM} loads ${found}:\n${listed}")
endif()
