# Sources of the battle library.
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DefineReader.cpp)
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UnitSystem.cpp)
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/InGameUnitSystem.cpp)
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UnitCardSystem.cpp)
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BattleRegistration.cpp)
