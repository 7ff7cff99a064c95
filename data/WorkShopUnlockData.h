#pragma once
// How far one training-room tab is unlocked: its TrainingInfo rows with order up to UnLockOrder are listed.

#include <cstdint>

namespace Quorvane {

struct WorkShopUnlockData {
  WorkShopUnlockData() = default;
  WorkShopUnlockData(int32_t upgradetype, int32_t unlockorder) : UpgradeType(upgradetype), UnLockOrder(unlockorder) {}

  int32_t UpgradeType = 0;  // the tab
  int32_t UnLockOrder = 0;
};

}  // namespace Quorvane
