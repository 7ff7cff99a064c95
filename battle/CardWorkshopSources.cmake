# The skill-card, training-room and weapon-book service objects, which read the player's records.
target_sources(dunecrawl_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivePlayerData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkshopSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponBookSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardWorkshopRegistration.cpp)
