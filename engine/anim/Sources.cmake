# Sources of the engine's anim module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/AnimComponents.cpp)
