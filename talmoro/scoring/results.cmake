# Contracts readers, result sheets, the session result file and the result dispatch.
target_sources(talmoro_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ContractLezer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modAlgemeen_Contracten.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mod1Uitslag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mod1UitslagTI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modArbCorrGemidd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modVerzamelstaat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modCompstand_Verzamelstaat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modVerzamelstaatTI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainUitslag.cpp)
target_sources(talmoro_core_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/modAlgemeen_Contracten_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modVerzamelstaat_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMainUitslag_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroteZittingUitslag_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArbitraleScoreDemo_test.cpp)
