# Runs the lint's formatting check over a scratch folder holding the tree's .clang-format and one
# file as it would write it; with MISFORMATTED=ON, a second file that it would not. The check
# passes on the formatted file alone, and fails naming the misformatted file but not the other.
#
#   cmake -DCHECK=<scripts/check-format> -DSTYLE=<.clang-format> -DMISFORMATTED=ON|OFF
#         -P RunCheck.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND mktemp -d OUTPUT_VARIABLE WORK OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${STYLE}" "${WORK}/.clang-format" COPYONLY)
file(WRITE "${WORK}/Formatted.cpp"
     "#include <string>\n\nint Twice(int value) {\n    return value * 2;\n}\n")
set(files "${WORK}/Formatted.cpp")
if(MISFORMATTED)
  file(WRITE "${WORK}/Misformatted.cpp"
       "#include <string>\nint  Twice(int value){\nreturn value*2;}\n")
  list(APPEND files "${WORK}/Misformatted.cpp")
endif()
execute_process(COMMAND "${CHECK}" ${files}
                RESULT_VARIABLE checked OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE "${WORK}")

if(MISFORMATTED)
  if(checked EQUAL 0)
    message(FATAL_ERROR "A misformatted file passed the check:\n${output}")
  endif()
  if(NOT output MATCHES "/Misformatted\\.cpp" OR output MATCHES "/Formatted\\.cpp")
    message(FATAL_ERROR "The check failed without naming only the misformatted file:\n${output}")
  endif()
elseif(NOT checked EQUAL 0)
  message(FATAL_ERROR "A formatted file failed the check:\n${output}")
endif()
