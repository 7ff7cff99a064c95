#pragma once
// A unit fielded in the current run and its upgrade levels, one entry per upgrade kind.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/PlayerUnitUpgradeData.h"

namespace Quorvane {

class PlayerUnitData final {
 public:
  // A new unit: four upgrades at level 1, of the kinds 0, 1, 2 and 3 in that order.
  explicit PlayerUnitData(int32_t unitidx);
  PlayerUnitData(int32_t unitidx, std::vector<std::unique_ptr<PlayerUnitUpgradeData>> unitlist)
      : UnitIdx(unitidx), UnitUpgradeList(std::move(unitlist)) {}

  // Raises the level of the upgrade at position type of the list by one; a position the list does not
  // have is reported and changes nothing.
  void LevelUpUnit(int32_t type);

  int32_t UnitIdx = 0;
  std::vector<std::unique_ptr<PlayerUnitUpgradeData>> UnitUpgradeList;
};

}  // namespace Quorvane
