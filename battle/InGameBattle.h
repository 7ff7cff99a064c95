#pragma once
// The wave director of a run, a component of the stage template. It starts a run at night on wave 0,
// continues a saved run by day, clears the battlefield at a run's end, and keeps the battlefield's two
// projectile pools, one per side.
//
// The pools hold every projectile object ever made for their side, in creation order; an inactive one is
// free. A launcher takes a free object of the kind it asks for (reparked at (20000, 20000, 0) under the
// director), and only when none is free does the pool grow by one new object from the side's template. A
// free object of another kind is never handed out, so kinds never mix. The projectiles go with the scene.
//
// What the run's start and continue write into the player data is here; spawning the waves, the player
// unit, the day and night look and the night visitors are the director's other half.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/InGameBullet.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class EnemyUnitBase;

class InGameBattle : public engine::Component {
 public:
  static constexpr engine::Vec3 kParkingPosition{20000, 20000, 0};

  // Authored: the projectile templates of each side.
  std::string BulletObj;
  std::string EnemyBulletObj;

  std::vector<engine::Ref<engine::GameObject>> PlayerActiveBulletList;
  std::vector<engine::Ref<engine::GameObject>> EnemyActiveBulletList;
  std::vector<engine::Ref<EnemyUnitBase>> EnemyUnitList;
  std::vector<engine::Ref<EnemyUnitBase>> ActiveEnemyUnitList;

  int32_t UnitCount = 0;     // regular enemies of the wave not yet spawned
  bool IsWaitWave = true;    // no timed spawn may happen
  int32_t LastWaveIdx = 0;   // the stage's wave_count
  bool IsBossStage = false;  // the stage has a boss
  bool IsFirstStartBattle = false;

  // The enemy pool: every enemy this director ever built, in creation order, living or dead. The player's
  // target search walks it and filters by each enemy's state.
  const std::vector<engine::Ref<EnemyUnitBase>>& GetEnemyUnitList() const { return EnemyUnitList; }
  // The enemies of the current wave that are alive; an enemy leaves it when it dies.
  const std::vector<engine::Ref<EnemyUnitBase>>& GetActiveEnemyUnitList() const { return ActiveEnemyUnitList; }

  // The player's unit as the enemies see it, attached by the player's unit when it is set up. Enemies walk
  // at PlayerUnit's position and attack when they touch its transform; without it they stand still.
  engine::Ref<engine::GameObject> PlayerUnit;
  // A melee enemy's swing lands on the player's unit: damage is already whole. Unset: the swing hurts
  // nobody.
  std::function<void(double damage, EnemyUnitBase& enemy)> PlayerDamage;
  // A ranged enemy's throw: launch one enemy projectile from the thrower towards the player's unit. Unset:
  // nothing is thrown.
  std::function<void(EnemyUnitBase& thrower)> EnemyThrow;

  void Bind(engine::Fields& f) override;

  // Once, when the stage exists: no run is on.
  virtual void Init();
  // A new run at night on wave 0; the player's first battle ever is counted here.
  void StartBattle();
  // A saved run continued by day on the wave.
  void ReStartBattle(int32_t waveidx);
  // The end of a run: every projectile of both pools back to free.
  void StageClear();

  // A projectile object of the kind, ready for the caller to set up and show; null when the side's
  // template cannot be built.
  engine::GameObject* CreatePlayerBullet(InGameBullet::WeaponMoveType type);
  engine::GameObject* CreateEnemyBullet(InGameBullet::WeaponMoveType type);

 private:
  engine::GameObject* TakeBullet(std::vector<engine::Ref<engine::GameObject>>& pool, const std::string& address,
                                 InGameBullet::WeaponMoveType type);
  // The stage row's wave count and boss, and the first wave's size.
  void ReadStageRows(int32_t stage, int32_t wave);
};

}  // namespace Quorvane
