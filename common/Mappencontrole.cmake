# The folders of Mappen.ini checked when a program starts, the read-only mark of the files it
# writes, and the clearing of temporary files a killed save left behind.
target_sources(tlm_common PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Alleenlezen.cpp ${CMAKE_CURRENT_LIST_DIR}/Clubmappen.cpp)
target_sources(tlm_common_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Alleenlezen_test.cpp ${CMAKE_CURRENT_LIST_DIR}/Clubmappen_test.cpp)
