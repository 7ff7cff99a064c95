# Tests of the battle library.
target_sources(dunecrawl_battle_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TuningHoldersTest.cpp)
# The food and speed systems and the projectile pools.
target_sources(dunecrawl_battle_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FoodSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSpeedSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectilePoolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BattleTemplatesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyNumbersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyStatsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyTemplatesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveProgressWatchTest.cpp)
# The battle scene's start-up and the run's lifecycle, played headlessly from the first scene.
dunecrawl_add_tests(dunecrawl_battle_scenario_tests integration
  ${CMAKE_CURRENT_LIST_DIR}/BattleStartUpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunLifecycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BattleViewSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveScenarioTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerUnitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerBattleScenarioTest.cpp)
target_link_libraries(dunecrawl_battle_scenario_tests PRIVATE dunecrawl_battle)
# The battle view: the floating widgets and boss bar, the battle camera and bending.
target_sources(dunecrawl_battle_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BattleWidgetsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BattleCameraTest.cpp)
# The player's unit, its targets, projectiles and skills.
target_sources(dunecrawl_battle_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCombatMathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerTargetingTest.cpp)
