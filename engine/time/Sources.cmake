# Sources of the engine's time module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Time.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DateTime.cpp)
