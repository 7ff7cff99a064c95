# Sources of the engine's tween module.
target_sources(dunecrawl_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Ease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SequenceCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sequence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformTweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiTweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteTweens.cpp)
