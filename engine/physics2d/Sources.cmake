# Sources of the engine's physics2d module.
target_sources(dunecrawl_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PhysicsComponents.cpp)
