# Sources of the engine's ui module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UiComponents.cpp)
