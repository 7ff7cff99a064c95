# Sources of the engine's backend module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Backend.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HeadlessBackend.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SdlBackend.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Screenshot.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DrawListRenderer.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TextRenderer.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShapeGeometry.cpp)
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SdlPtr.cpp)
