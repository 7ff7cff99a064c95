#pragma once
// Interstitial ads (QvMaxProp), as the bag screen's night skip asks for them. The service itself skips the
// ad when an ad-removal entitlement is owned.
//
// Neutral default: no ad service, so nothing is shown (noted in the log).

#include <cstdint>

namespace Quorvane {

class IInterstitialAds {
 public:
  enum class AdInterType : int32_t { None = -1, Tocuhing = 0, StageAd = 1 };

  virtual ~IInterstitialAds() = default;
  virtual void ShowInterstitialAD(AdInterType idx) = 0;
};

}  // namespace Quorvane
