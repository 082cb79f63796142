# Sources for session folders, line table, pairs and player list.
target_sources(talmoro_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/modZitData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modZitDefaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modAlgemeen_Spelers.cpp)
target_sources(talmoro_core_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/modZitData_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modZitDefaults_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modAlgemeen_Spelers_test.cpp)
