# cmake -DBOUWMAP=<build folder> -DDOEL=<target;...> [-DNAMEN=<routine;...>] -P Genegeerd.cmake
# Builds each target and passes only when each fails with a compiler error (not a warning):
# with NAMEN, targets that drop the answer of each routine named, and the error is that
# ignored answer for each of them.
set(gebouwd "")
set(uit_alle "")
foreach(doel IN LISTS DOEL)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BOUWMAP} --target ${doel}
    RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
  if(rc EQUAL 0 OR NOT uit MATCHES "error: ")
    list(APPEND gebouwd ${doel})
  endif()
  string(APPEND uit_alle "${uit}")
endforeach()
if(gebouwd)
  message(FATAL_ERROR "built without a compiler error, though it should not build: ${gebouwd}")
endif()
set(ontbrekend "")
foreach(naam IN LISTS NAMEN)
  if(NOT uit_alle MATCHES "error: ignoring return(ed)? value of [^\n]*${naam}")
    list(APPEND ontbrekend ${naam})
  endif()
endforeach()
if(ontbrekend)
  message(FATAL_ERROR "no error on the dropped answer of: ${ontbrekend}\n${uit_alle}")
endif()
message(STATUS "the build refuses ${DOEL}")
