#pragma once
// The timed ad-boost of the services library, which the battle clears at every run start, continue and
// end. Registered in BattleServices by the services library.
//
// Neutral default: no ad-boost is shown, so there is nothing to clear.

namespace Quorvane {

class IAdsAbility {
 public:
  virtual ~IAdsAbility() = default;
  // Hides the timed ad-boost bar.
  virtual void ClearAbility() = 0;
};

}  // namespace Quorvane
