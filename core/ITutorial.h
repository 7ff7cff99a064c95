#pragma once
// The tutorials (TutorialSystem) that the root's play-mode switch and resume consult.
//
// Neutral default: no tutorial runs, there are no registrations to clear and a started tutorial has
// nothing to play (the store has recorded it already), so it ends at once: the held end action runs, once,
// at the next start.

#include <functional>
#include <string>

namespace Quorvane {

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  // Empties the registered tutorial targets; every play-mode switch does it.
  virtual void ClearRegisiter() = 0;
  // Whether any tutorial is running.
  virtual bool IsActive() = 0;
  // Whether a tutorial is running and it is the one of compareKey; an empty key asks for any tutorial.
  virtual bool IsActive(const std::string& compareKey) = 0;
  // Plays a tutorial the player data has just recorded as started.
  virtual void StartTutorial(const std::string& key) = 0;
  // The single action run once when the active tutorial ends (and at once when a tutorial asked to start
  // was already started); the tutorials forget it after running it. A new action replaces the held one.
  virtual void SetOnActiveTutoEnd(std::function<void()> action) = 0;
};

}  // namespace Quorvane
