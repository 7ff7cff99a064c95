# Sources of the engine's math module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Color.cpp)
