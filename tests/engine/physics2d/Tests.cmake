# Tests of the engine's physics2d module.
target_sources(dunecrawl_engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TriggerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/QueryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BulletTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LayerMatrixTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PairTest.cpp)
