# Tests of the skill-card, training-room and weapon-book systems.
target_sources(dunecrawl_battle_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CardSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkshopSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponBookSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardWorkshopBuffsTest.cpp)
