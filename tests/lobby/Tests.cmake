# Tests of the lobby library: the lobby booted headlessly from the first scene.
target_sources(dunecrawl_lobby_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HUDAniBaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyEntryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyFadeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyPagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyScreenShotsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageBrowserTest.cpp)
