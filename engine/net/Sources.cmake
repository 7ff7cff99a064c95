# Sources of the engine's net module.
target_sources(dunecrawl_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HttpHeaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpClient.cpp)
