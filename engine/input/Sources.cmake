# Sources of the engine's input module.
target_sources(dunecrawl_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EventSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventSystemPointers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Input.cpp)
