# cmake -DBOUWMAP=<build folder> -DDOELEN=<target;...> -P LangsDeCodering.cmake
# Builds each target, each a writer that takes its text past the one encoder of the
# Windows-1252 files, and passes only when every one of them fails with a compiler error.
set(gebouwd "")
foreach(doel IN LISTS DOELEN)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BOUWMAP} --target ${doel}
    RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
  if(rc EQUAL 0 OR NOT uit MATCHES "error: ")
    list(APPEND gebouwd ${doel})
  endif()
endforeach()
if(gebouwd)
  message(FATAL_ERROR "built without a compiler error, though they write past the encoder: ${gebouwd}")
endif()
message(STATUS "the build refuses every writer past the encoder: ${DOELEN}")
