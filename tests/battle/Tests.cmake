# Tests of the battle library.
target_sources(dunecrawl_battle_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TuningHoldersTest.cpp)
target_sources(dunecrawl_battle_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UnitCardSystemTest.cpp)
