# Sources of the battle library.
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UnitSystem.cpp)
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/InGameUnitSystem.cpp)
target_sources(dunecrawl_battle PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BattleRegistration.cpp)
# The mode host, the stage and its run lifecycle, the projectile pools and the return-to-run popup.
target_sources(dunecrawl_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InGameSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameStartUpQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameBaseStage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameBattle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemySpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BattlefieldLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunDirector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardSlotCount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectilePool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveProgressWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameBullet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyUnitBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LongDistanceEnemy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ArangeHealEnemy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DustUnitEnemy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameSupplies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupWelcomeBack.cpp)
# The run's game speed and its wave-shop foods.
target_sources(dunecrawl_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GameSpeedSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FoodSystem.cpp)
# The interfaces to the bag, lobby and services libraries and their stand-ins.
target_sources(dunecrawl_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BattleServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BagScreensStandIn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyScreensStandIn.cpp)
# The battle view: floating widgets, the boss bar, the battle camera, the bending switch.
target_sources(dunecrawl_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BattleViewComponents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrailingSlider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameFloatingUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameHpProgressBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameHpProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerTextEffectComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGamePlayerBuffValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BossHpProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TileComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanAndZoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BendingManager.cpp)
# The player's unit, its projectiles, the three skills and the enemies' projectiles.
target_sources(dunecrawl_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InGamePlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGamePlayerDamage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGamePlayerMath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnemyInGameBullet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameBattleSkills.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameSkills.cpp)
