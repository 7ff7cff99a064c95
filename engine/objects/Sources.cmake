# Sources of the engine's objects module.
target_sources(dunecrawl_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Object.cpp ${CMAKE_CURRENT_LIST_DIR}/GameObject.cpp ${CMAKE_CURRENT_LIST_DIR}/Component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transform.cpp ${CMAKE_CURRENT_LIST_DIR}/Engine.cpp ${CMAKE_CURRENT_LIST_DIR}/Fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComponentRegistry.cpp ${CMAKE_CURRENT_LIST_DIR}/EngineComponents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunLoop.cpp ${CMAKE_CURRENT_LIST_DIR}/TypeName.cpp ${CMAKE_CURRENT_LIST_DIR}/AuthoredEvent.cpp)
