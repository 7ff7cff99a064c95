# Tests of the engine's routines module.
target_sources(dunecrawl_engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RoutineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineSignalTest.cpp)
