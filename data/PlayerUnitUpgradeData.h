#pragma once
// One upgrade of a run's unit: its kind (Config::PlayerUnitUpgradeType) and level, the level a record
// cell (write the cell, the plain integer follows).

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class PlayerUnitUpgradeData final {
 public:
  PlayerUnitUpgradeData(int32_t level, int32_t upgradetype) : UpgradeType(upgradetype), LevelProperty(level) {
    cell_ = LevelProperty.Subscribe([this](const int32_t& v) { Level = v; });
  }
  PlayerUnitUpgradeData(const PlayerUnitUpgradeData&) = delete;
  PlayerUnitUpgradeData& operator=(const PlayerUnitUpgradeData&) = delete;

  int32_t Level = 0;
  int32_t UpgradeType = 0;
  engine::ReactiveProperty<int32_t> LevelProperty;

 private:
  engine::Subscription cell_;
};

}  // namespace Quorvane
