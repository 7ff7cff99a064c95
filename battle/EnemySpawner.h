#pragma once
// The spawner of a wave's enemies, owned by the wave director (InGameBattle). It keeps the enemy pool (every
// enemy ever built, living or dead) and the wave's live list, the spawn timer, and the count of enemy
// templates still being built.
//
// A spawn draws a position by the wave's weights over the stage's enemy list; after the wave's last regular
// enemy come the boss (on the stage's last wave) and the middle boss (on its wave). A dead pooled enemy of
// the id is used again before a new one is built. Every build carries the build number of its wave: one that
// arrives after its wave (or the run) has ended joins the pool retired.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class EnemyUnitBase;
class InGameBattle;

class EnemySpawner final {
 public:
  explicit EnemySpawner(InGameBattle& battle) : battle_(battle) {}
  EnemySpawner(const EnemySpawner&) = delete;
  EnemySpawner& operator=(const EnemySpawner&) = delete;

  float EnemySpawndeltime = 0;
  float NextEnemySpawnCoolTime = 0;
  int32_t UnitCount = 0;    // regular enemies of the wave not yet spawned
  bool IsWaitWave = true;   // no timed spawn may happen
  int32_t LastWaveIdx = 0;  // the stage's wave_count
  std::vector<engine::Ref<EnemyUnitBase>> EnemyUnitList;
  std::vector<engine::Ref<EnemyUnitBase>> ActiveEnemyUnitList;

  // Advances the spawn timer by dt while the wave spawns; true when a spawn is due (the timer restarts).
  bool Tick(float dt);
  // One regular enemy, and after the wave's last one its bosses; true when that ended the wave's spawns.
  bool SpawnWaveEnemy();
  // One enemy of the id with its spawn order: a dead pooled one of the id again, or a new one.
  void CreateEnemy(int32_t unitidx, int32_t unitcountorder);
  // A dying enemy leaves the wave's live list.
  void DissableEnemy(EnemyUnitBase* unit);
  // A new build number: templates still being built arrive retired.
  void RetireBuilds();
  // Enemies of the current wave whose templates are still being built.
  int32_t PendingEnemyCount() const { return pending_; }
  // Every enemy of the pool retired and the live list emptied.
  void ClearAll();

 private:
  void PlaceEnemy(EnemyUnitBase& unit, int32_t unitidx, int32_t order);
  void Arrive(engine::GameObject* object, uint32_t build, int32_t unitidx, int32_t order, const std::string& prefab);

  InGameBattle& battle_;
  int32_t pending_ = 0;
  uint32_t build_ = 0;  // a new number for every wave started or ended, and every run's start and end
};

}  // namespace Quorvane
