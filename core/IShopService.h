#pragma once
// The shop's entitlements (ShopSystem) that the root reports in its analytics events and the shared
// functions consult.
//
// Neutral default: the player owns no ad removal.

namespace Quorvane {

class IShopService {
 public:
  virtual ~IShopService() = default;
  // Whether the player owns the interstitial-ad removal: the "no_ads" of "launch" and "heart_beat".
  virtual bool InterNoAds() = 0;
  // Whether the player owns the rewarded-ad removal (rewarded ads then pay without being watched).
  virtual bool RewardNoAds() = 0;
};

}  // namespace Quorvane
