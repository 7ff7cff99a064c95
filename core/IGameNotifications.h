#pragma once
// The red-dot badges (GameNotificationSystem): rebuilt when the battle scene has loaded after the boot,
// re-evaluated by category when a run ends or a screen changes what a badge depends on, and watched by
// the screens that show a badge.
//
// Neutral default: there are no badges: nothing to rebuild or re-evaluate, and no entry to watch.

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class IGameNotifications {
 public:
  virtual ~IGameNotifications() = default;
  // Clears and rebuilds the badge state for the active container.
  virtual void Create() = 0;
  // Re-evaluates one badge category (idx -1: every entry of it).
  virtual void UpdateNotification(int32_t category, int32_t idx) = 0;
  // The on/off flag of an entry, or null when the entry does not exist.
  virtual engine::ReactiveProperty<bool>* GetData(int32_t category, int32_t targetIdx, int32_t targetSubIdx) = 0;
};

}  // namespace Quorvane
