# Tests of the progression library.
# The skill-card, training-room, weapon-book and unit-card systems.
target_sources(dunecrawl_progression_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CardSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkshopSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponBookSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CardWorkshopBuffsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitCardSystemTest.cpp)
# The start weapons, the start buff and the content gates; what follows a run end.
target_sources(dunecrawl_progression_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RunBuffSystemsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AfterRunQueueTest.cpp)
# The library's registration and its services of higher libraries.
target_sources(dunecrawl_progression_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ProgressionRegistrationTest.cpp)
