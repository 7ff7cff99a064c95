# Sources of the engine's audio module.
target_sources(dunecrawl_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioComponents.cpp ${CMAKE_CURRENT_LIST_DIR}/Audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp ${CMAKE_CURRENT_LIST_DIR}/AudioClips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioListener.cpp ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NullAudioBackend.cpp ${CMAKE_CURRENT_LIST_DIR}/SdlMixerBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WavFile.cpp)
