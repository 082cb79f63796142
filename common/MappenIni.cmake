# The hand-over file reader, shared by the programs that the main program starts.
target_sources(tlm_common PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MappenIni.cpp)
target_sources(tlm_common_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MappenIni_test.cpp)
