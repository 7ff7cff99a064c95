# Sources of the engine's audio module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/AudioComponents.cpp)
