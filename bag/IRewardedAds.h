#pragma once
// Rewarded ads (QvMaxProp) and the ad-removal entitlement (ShopSystem), as the board's ad tiles and the
// tray's ad piece use them.

#include <functional>

#include "data/ProjectUtility.h"

namespace Quorvane {

class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;
  // Shows a rewarded ad of that placement; result runs at most once, on the main thread, with true when
  // the reward was earned.
  virtual void ShowRewardAD(ProjectUtility::AdRewardType placement, std::function<void(bool)> result) = 0;
  // Whether the player owns the rewarded-ad removal (then the ad events are not sent).
  virtual bool RewardNoAds() = 0;
};

}  // namespace Quorvane
