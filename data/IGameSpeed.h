#pragma once
// The battle's game speed (GameSpeedSystem), which a run-state reset sets back.
//
// Neutral default: there is no game speed to reset.

namespace Quorvane {

class IGameSpeed {
 public:
  virtual ~IGameSpeed() = default;
  // The initial and current speed values back to 1.
  virtual void ResetSpeedValues() = 0;
  // The speed boost off.
  virtual void StopBoost() = 0;
};

}  // namespace Quorvane
