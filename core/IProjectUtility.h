#pragma once
// The shared game functions (ProjectUtility), which live with the player data; the boot's service
// initialisation starts with them.
//
// Neutral default: nothing to prepare.

namespace Quorvane {

class IProjectUtility {
 public:
  virtual ~IProjectUtility() = default;
  // Reads the unit words of duration texts.
  virtual void Init() = 0;
};

}  // namespace Quorvane
