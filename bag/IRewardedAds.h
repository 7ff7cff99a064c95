#pragma once
// Rewarded ads (QvMaxProp), as the board's ad tiles use them.
//
// Neutral default: no ad can be shown, so nothing is earned (the result is false at once, noted in the log).

#include <functional>

#include "data/ProjectUtility.h"

namespace Quorvane {

class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;
  // Shows a rewarded ad of that placement; result runs at most once, on the main thread, with true when
  // the reward was earned.
  virtual void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) = 0;
};

}  // namespace Quorvane
