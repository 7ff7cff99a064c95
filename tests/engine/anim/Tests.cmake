# Tests of the engine's anim module.
target_sources(dunecrawl_engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkeletonFigureTest.cpp)
