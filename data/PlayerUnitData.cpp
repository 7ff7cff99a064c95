/*
 * Builds a unit's four starting upgrades and raises their levels one at a time.
 */
#include "data/PlayerUnitData.h"

#include <limits>

#include "engine/log/Log.h"

namespace Quorvane {

PlayerUnitData::PlayerUnitData(int32_t unitidx) : UnitIdx(unitidx) {
  for (int32_t type = 0; type < 4; ++type) UnitUpgradeList.push_back(std::make_unique<PlayerUnitUpgradeData>(1, type));
}

void PlayerUnitData::LevelUpUnit(int32_t type) {
  // type is a list position and is not matched against UpgradeType.
  if (type < 0 || static_cast<size_t>(type) >= UnitUpgradeList.size()) {
    engine::Log::Warning("PlayerUnitData: unit {} has no upgrade at position {} (it has {}); nothing raised", UnitIdx,
                         type, UnitUpgradeList.size());
    return;
  }
  PlayerUnitUpgradeData& upgrade = *UnitUpgradeList[static_cast<size_t>(type)];
  // At the int32 maximum the level stays, since adding 1 would overflow.
  if (upgrade.Level() == std::numeric_limits<int32_t>::max()) return;
  upgrade.LevelProperty.SetValue(upgrade.Level() + 1);
}

}  // namespace Quorvane
