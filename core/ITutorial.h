#pragma once
// The tutorials (TutorialSystem) that the root's play-mode switch and resume consult.
//
// Neutral default: no tutorial runs and there are no registrations to clear.

namespace Quorvane {

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  // Empties the registered tutorial targets; every play-mode switch does it.
  virtual void ClearRegisiter() = 0;
  // Whether any tutorial is running.
  virtual bool IsActive() = 0;
};

}  // namespace Quorvane
