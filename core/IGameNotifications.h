#pragma once
// The red-dot badges (GameNotificationSystem), rebuilt when the battle scene has loaded after the boot.
//
// Neutral default: there are no badges to rebuild.

namespace Quorvane {

class IGameNotifications {
 public:
  virtual ~IGameNotifications() = default;
  // Clears and rebuilds the badge state for the active container.
  virtual void Create() = 0;
};

}  // namespace Quorvane
