# Sources of the engine's routines module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Routine.cpp ${CMAKE_CURRENT_LIST_DIR}/RoutineScheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineSignal.cpp)
