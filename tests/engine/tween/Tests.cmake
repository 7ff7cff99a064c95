# Tests of the engine's tween module.
target_sources(dunecrawl_engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SequenceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformTweensTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTweensTest.cpp)
