# Sources of the engine's render module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RenderComponents.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DrawList.cpp)
