# Sources of the engine's physics2d module.
target_sources(dunecrawl_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsComponents.cpp ${CMAKE_CURRENT_LIST_DIR}/Physics2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Physics2DPairs.cpp ${CMAKE_CURRENT_LIST_DIR}/Physics2DQueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collider2D.cpp ${CMAKE_CURRENT_LIST_DIR}/CircleCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoxCollider2D.cpp ${CMAKE_CURRENT_LIST_DIR}/Rigidbody2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Layers.cpp)
