# Tests of the engine's audio module.
target_sources(dunecrawl_engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AudioSourceTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AudioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlMixerBackendTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WavFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSoundsTest.cpp)
