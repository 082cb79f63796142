# Sources for movement schemas, board and line routines, deal files.
target_sources(talmoro_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/modHaalSchemadata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modAlgemeen_Spellen.cpp)
target_sources(talmoro_core_test PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/modHaalSchemadata_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modAlgemeen_Spellen_test.cpp)

# Writes the master Schemas.txt that ships with the program (data/Schemas.txt).
add_executable(MaakSchemas ${CMAKE_CURRENT_LIST_DIR}/tools/MaakSchemas.cpp)
target_link_libraries(MaakSchemas PRIVATE tlm_common Qt6::Core)
# The tests check that the tool still writes the shipped file.
add_dependencies(talmoro_core_test MaakSchemas)
