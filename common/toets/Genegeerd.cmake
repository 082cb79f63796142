# cmake -DBOUWMAP=<build folder> -DDOEL=<target> -DNAMEN=<routine;...> -P Genegeerd.cmake
# Builds the target, which drops the answer of each routine named, and passes only when the
# build fails with an error (not a warning) on each of them.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BOUWMAP} --target ${DOEL}
  RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
if(rc EQUAL 0)
  message(FATAL_ERROR "${DOEL} was built, though it drops the answers of ${NAMEN}")
endif()
set(ontbrekend "")
foreach(naam IN LISTS NAMEN)
  if(NOT uit MATCHES "error: ignoring return(ed)? value of [^\n]*${naam}")
    list(APPEND ontbrekend ${naam})
  endif()
endforeach()
if(ontbrekend)
  message(FATAL_ERROR "no error on the dropped answer of: ${ontbrekend}\n${uit}")
endif()
message(STATUS "the build refuses the dropped answers of ${NAMEN}")
