# Sources of the progression library.
# How its service objects reach the player's records and the Define constants, and its registration.
target_sources(dunecrawl_progression PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ActivePlayerData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefineReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressionServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressionRegistration.cpp)
# The skill cards, the training room, the weapon book and the unit cards.
target_sources(dunecrawl_progression PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CardSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkshopSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponBookSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitCardSystem.cpp)
# The start weapons, the start buff and the content gates.
target_sources(dunecrawl_progression PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/StartWeaponSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartBuffSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContentsOpenSystem.cpp)
# What follows a run end: the tutorials, the review request and the package offer, and the popups' stand-in.
target_sources(dunecrawl_progression PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AfterRunQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackageOfferChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AfterRunPopupsStandIn.cpp)
