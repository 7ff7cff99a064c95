# Sources of the core library's presentation components.
target_sources(dunecrawl_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PresentationComponents.cpp ${CMAKE_CURRENT_LIST_DIR}/TweenScriptComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteAnimation.cpp ${CMAKE_CURRENT_LIST_DIR}/ButtonScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleNoneTimeScaleComponent.cpp ${CMAKE_CURRENT_LIST_DIR}/PlayParticles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingUIStateMachine.cpp ${CMAKE_CURRENT_LIST_DIR}/ObjectActiveFollowComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIRePositionBase.cpp ${CMAKE_CURRENT_LIST_DIR}/ToggleController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClickCallback.cpp ${CMAKE_CURRENT_LIST_DIR}/SoundTriggers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DynamicBindSprite.cpp ${CMAKE_CURRENT_LIST_DIR}/OutlineObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpaceAudioListner.cpp ${CMAKE_CURRENT_LIST_DIR}/LocalizeString.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizeDefineValue.cpp ${CMAKE_CURRENT_LIST_DIR}/TextColorSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommonProgress.cpp ${CMAKE_CURRENT_LIST_DIR}/PlayAnimationOnEnable.cpp)
