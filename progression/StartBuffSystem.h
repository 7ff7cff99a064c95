#pragma once
// The value of the start buff the player chose for the current run (kept in the run snapshot): the
// StartAdsInfo value of that buff, and 0 for every other buff and when none was chosen.

#include <cstdint>

#include "core/RootSystem.h"
#include "progression/ActivePlayerData.h"

namespace Quorvane {

class StartBuffSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "StartBuffSystem";

  enum class StartBuffType : int32_t {
    EnemyMoveDecrease = 1,
    EnemyHpDecrease = 2,
    MoneyX2 = 3,
    StartWeaponLevelUp = 4
  };

  StartBuffSystem() : RootSystem(kName) {}

  int32_t CurStartGetBuff(int32_t type) const;
  int32_t CurStartGetBuff(StartBuffType type) const { return CurStartGetBuff(static_cast<int32_t>(type)); }

 private:
  ActivePlayerData player_{kName};
};

}  // namespace Quorvane
