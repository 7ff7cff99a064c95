/*
 * Decides when an enemy comes, which one, and whether it is taken from the pool or built. Tick
 * reports when one is due, and SpawnWaveEnemy draws it and, with the last one, adds the bosses and
 * closes the wave. CreateEnemy reuses a retired unit or starts an asynchronous build that ends in
 * Arrive; both paths finish in PlaceEnemy. EnemyUnitList is the pool of all built units,
 * ActiveEnemyUnitList those in play. A build number tells a late arrival from one that is still
 * wanted.
 */
#include "battle/EnemySpawner.h"

#include <algorithm>

#include "battle/EnemyUnitBase.h"
#include "battle/InGameBattle.h"
#include "battle/InGameUnitSystem.h"
#include "battle/UnitSystem.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/UserDataSystem.h"
#include "data/tables/EnemyInfoData.h"
#include "data/tables/StageInfoData.h"
#include "data/tables/WaveInfoData.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"

namespace Quorvane {
namespace {

const StageData* RunStage() {
  UserDataSystem* store = RootSystemOf<UserDataSystem>();
  return store != nullptr ? &store->ActiveMode().StageData() : nullptr;
}

// A point of the list drawn uniformly; null for an empty list.
engine::Transform* DrawPoint(const std::vector<engine::Ref<engine::Transform>>& points) {
  if (points.empty()) return nullptr;
  return points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].Get();
}

}  // namespace

bool EnemySpawner::Tick(float dt) {
  // No time is counted between waves, so the next wave does not start with a saved-up spawn.
  if (IsWaitWave) return false;
  EnemySpawndeltime += dt;
  if (EnemySpawndeltime < NextEnemySpawnCoolTime) return false;
  EnemySpawndeltime = 0;
  return true;
}

// Returns true only for the spawn that ends the wave; false means either that more are to come or
// that the run's data or rows were not found, in which case nothing is counted.
bool EnemySpawner::SpawnWaveEnemy() {
  const StageData* stage = RunStage();
  if (stage == nullptr) return false;
  const int32_t w = stage->WaveIdxProperty.Value();
  const WaveInfoData* row = Rows::Wave(w);
  const StageInfoData* stageRow = Rows::Stage(stage->StartWaveStageIdx);
  if (row == nullptr || stageRow == nullptr) return false;
  const int32_t k = ProjectUtility::GetWeightedRandomIndex(row->unit_appear);
  // Counted before the enemy is made, so a failed draw or build still uses up its place and the
  // wave can end. With 10 units at the start, the first spawn leaves 9 and gets order 1.
  --UnitCount;
  const int32_t order = stage->WaveStartUnitCount - UnitCount;
  const bool listed = k >= 0 && static_cast<size_t>(k) < stageRow->unit_index.size();
  const int32_t unitidx = listed ? stageRow->unit_index[static_cast<size_t>(k)] : 0;
  if (!listed)
    engine::Log::Error("InGameBattle: wave {} drew position {} of stage {}'s enemy list, which has no enemy there", w,
                       k, stage->StartWaveStageIdx);
  CreateEnemy(unitidx, order);
  if (const InGameUnitSystem* units = RootSystemOf<InGameUnitSystem>())
    NextEnemySpawnCoolTime = engine::Random::Range(units->enemy_appear_min_time(), units->enemy_appear_max_time());
  if (UnitCount > 0) return false;
  // Bosses come on top of the wave's count and share the order of its last unit. Both can come in
  // one wave if the two wave numbers are equal.
  if (w == LastWaveIdx) CreateEnemy(stageRow->boss_idx, order);
  const UnitSystem* unitSystem = RootSystemOf<UnitSystem>();
  if (unitSystem != nullptr && w == unitSystem->boss_appear_wave()) CreateEnemy(stageRow->boss_middle_idx, order);
  IsWaitWave = true;
  return true;
}

void EnemySpawner::PlaceEnemy(EnemyUnitBase& unit, int32_t unitidx, int32_t order) {
  // The unit is set up away from the field and activated last. The director is assigned before
  // Set, so that it is in place during the set-up. With no spawn point to draw, the unit stays at
  // the parking position.
  unit.transform()->SetPosition(InGameBattle::kParkingPosition);
  unit.battle_ = &battle_;
  unit.Set(unitidx, battle_.PlayerUnit.Get(), order);
  if (engine::Transform* point = DrawPoint(battle_.SpawnList)) unit.transform()->SetPosition(point->position());
  unit.gameObject()->SetActive(true);
}

void EnemySpawner::CreateEnemy(int32_t unitidx, int32_t unitcountorder) {
  const EnemyInfoData* row = Rows::Enemy(unitidx);
  if (row == nullptr) {
    // An id of zero or less means that no enemy is wanted, so it passes without an error.
    if (unitidx > 0) engine::Log::Error("InGameBattle: enemy {} is not in EnemyInfo; nothing comes", unitidx);
    return;
  }
  for (const auto& ref : EnemyUnitList) {
    EnemyUnitBase* unit = ref.Get();
    // A pooled unit is reused only if it has the same enemy id, is switched off and counts as
    // dead.
    if (unit == nullptr || unit->GetEnemyIdx() != unitidx || unit->gameObject()->activeSelf() || !unit->IsDeath())
      continue;
    // A body object that is still active keeps the unit out of use for now.
    if (unit->GetBodyObj() != nullptr && unit->GetBodyObj()->activeSelf()) continue;
    // A unit must not be listed as active twice; if this one still is, the search ends and a new
    // one is built.
    if (std::find(ActiveEnemyUnitList.begin(), ActiveEnemyUnitList.end(), ref) != ActiveEnemyUnitList.end()) break;
    ActiveEnemyUnitList.emplace_back(unit);
    PlaceEnemy(*unit, unitidx, unitcountorder);
    return;
  }
  engine::GameObject* parent = battle_.EnemyRoot.Get() != nullptr ? battle_.EnemyRoot.Get() : battle_.gameObject();
  ++pending_;
  // The spawner is part of its director: the director's handle tells whether it is still there.
  engine::Engine::Current().assets().InstantiateAsync(
      row->prefab, engine::Ref<engine::GameObject>(parent), InGameBattle::kParkingPosition,
      [self = engine::Ref<InGameBattle>(&battle_), build = build_, idx = row->enemy_idx, unitcountorder,
       prefab = row->prefab](engine::GameObject* object) {
        // The build number and the row's values are copied at the request, so Arrive judges the
        // object by the wave it was asked for.
        if (InGameBattle* me = self.Get()) me->Spawner.Arrive(object, build, idx, unitcountorder, prefab);
      });
}

void EnemySpawner::Arrive(engine::GameObject* object, uint32_t build, int32_t unitidx, int32_t order,
                          const std::string& prefab) {
  // RetireBuilds has already set the count to zero for older builds; subtracting one of them as
  // well would take it below zero or hide a build of the current wave.
  if (build_ == build) --pending_;
  EnemyUnitBase* unit = object != nullptr ? object->GetComponent<EnemyUnitBase>() : nullptr;
  if (unit == nullptr) {
    engine::Log::Error("InGameBattle: the enemy template \"{}\" {}; nothing comes", prefab,
                       object == nullptr ? "could not be built" : "has no enemy component");
    if (object != nullptr) engine::Object::Destroy(object);
    return;
  }
  // The unit joins the pool whether or not it is still wanted, so a late build is not wasted but
  // can serve a later spawn.
  EnemyUnitList.emplace_back(unit);
  if (build_ != build) {
    // Built for a wave (or a run) that has ended: it joins the pool, retired.
    unit->ClearUnit();
    return;
  }
  ActiveEnemyUnitList.emplace_back(unit);
  PlaceEnemy(*unit, unitidx, order);
}

// Only the active list loses the unit; it stays in the pool for CreateEnemy to reuse.
void EnemySpawner::DissableEnemy(EnemyUnitBase* unit) {
  std::erase_if(ActiveEnemyUnitList, [unit](const engine::Ref<EnemyUnitBase>& ref) { return ref.Get() == unit; });
}

void EnemySpawner::RetireBuilds() {
  // A build requested under number 3 that arrives after this step finds 4, so Arrive retires it
  // instead of placing it.
  ++build_;
  pending_ = 0;
}

void EnemySpawner::ClearAll() {
  // Goes through the whole pool, not just the active units. Builds still under way are not reached
  // from here; RetireBuilds is what makes them arrive as outdated.
  for (const auto& ref : EnemyUnitList) {
    if (EnemyUnitBase* unit = ref.Get()) unit->ClearUnit();
  }
  ActiveEnemyUnitList.clear();
}

}  // namespace Quorvane
