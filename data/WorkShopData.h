#pragma once
// A bought training-room upgrade and its level. An upgrade never bought has no record and counts as
// level 1, so the first purchase creates the record at level 2.

#include <cstdint>

namespace Quorvane {

struct WorkShopData {
  WorkShopData() = default;
  WorkShopData(int32_t upgradeidx, int32_t level) : UpgradeIdx(upgradeidx), Level(level) {}

  int32_t UpgradeIdx = 0;  // TrainingInfo id
  int32_t Level = 0;
};

}  // namespace Quorvane
