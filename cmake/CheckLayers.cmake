# Builds each layering probe of BUILD_DIR (PROBES: "target|header|accepted or refused", separated by
# commas) and fails unless every accepted probe compiles and every refused one fails because its
# header cannot be found.
string(REPLACE "," ";" probes "${PROBES}")
set(failures "")
foreach(probe ${probes})
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 target)
  list(GET fields 1 header)
  list(GET fields 2 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # gcc: "<header>: No such file or directory"; clang: "'<header>' file not found".
  string(REGEX MATCH "${header}'?:? (No such file or directory|file not found)" missing "${output}")
  if(expected STREQUAL "accepted")
    if(NOT result EQUAL 0)
      string(APPEND failures "${target}: including ${header} should compile, but:\n${output}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "${target}: including ${header} compiled, but its layer may not have it\n")
  elseif(NOT missing)
    string(APPEND failures "${target}: including ${header} failed for another reason than a missing header:\n${output}\n")
  else()
    message(STATUS "${target}: ${header} refused")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
