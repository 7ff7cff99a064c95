#pragma once
// The shop's entitlements (ShopSystem) that the root reports in its analytics events.
//
// Neutral default: the player owns no interstitial removal.

namespace Quorvane {

class IShopService {
 public:
  virtual ~IShopService() = default;
  // Whether the player owns the interstitial-ad removal: the "no_ads" of "launch" and "heart_beat".
  virtual bool InterNoAds() = 0;
};

}  // namespace Quorvane
