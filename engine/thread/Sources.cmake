# Sources of the engine's thread module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BackgroundWriter.cpp)
