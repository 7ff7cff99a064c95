#pragma once
// One upgrade of a run's unit: its kind (Config::PlayerUnitUpgradeType) and level, the level a record
// cell (it lives in LevelProperty, the one to write, and Level() reads it).

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class PlayerUnitUpgradeData final {
 public:
  PlayerUnitUpgradeData(int32_t level, int32_t upgradetype) : UpgradeType(upgradetype), LevelProperty(level) {}
  PlayerUnitUpgradeData(const PlayerUnitUpgradeData&) = delete;
  PlayerUnitUpgradeData& operator=(const PlayerUnitUpgradeData&) = delete;

  int32_t Level() const { return LevelProperty.Value(); }

  int32_t UpgradeType = 0;
  engine::ReactiveProperty<int32_t> LevelProperty;
};

}  // namespace Quorvane
