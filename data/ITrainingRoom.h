#pragma once
// The training room's upgrades (WorkshopSystem) that the training-room unlock raises.
//
// Neutral default: there is no training room; the raise is skipped with a warning.

#include <cstdint>

namespace Quorvane {

class ITrainingRoom {
 public:
  virtual ~ITrainingRoom() = default;
  // WorkshopSystem::LevelUpValue: one level more of a training-room upgrade.
  virtual void LevelUpValue(int32_t upgradeIdx) = 0;
};

}  // namespace Quorvane
