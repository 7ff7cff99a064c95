# Sources of the lobby library.
target_sources(dunecrawl_lobby PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FullScreenUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HUDAniBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HUDTotal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudPositionChange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyAccess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyRegistration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageFade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageLobbyBattle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageLobbyBattleStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabSelectLook.cpp)
