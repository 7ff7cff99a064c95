# Sources of the engine's log module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Log.cpp)
