#pragma once
// The red-dot badges (GameNotificationSystem), rebuilt when the battle scene has loaded after the boot
// and re-evaluated by category when a run ends.
//
// Neutral default: there are no badges to rebuild or re-evaluate.

#include <cstdint>

namespace Quorvane {

class IGameNotifications {
 public:
  virtual ~IGameNotifications() = default;
  // Clears and rebuilds the badge state for the active container.
  virtual void Create() = 0;
  // Re-evaluates one badge category (idx -1: every entry of it).
  virtual void UpdateNotification(int32_t category, int32_t idx) = 0;
};

}  // namespace Quorvane
