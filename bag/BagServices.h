#pragma once
// The services the bag calls in libraries above it: rewarded and interstitial ads (services). That library
// registers its implementation at start (see ServiceRegistry); while none is registered, the interface's neutral
// default answers. The run popups' reach into the battle (IRunBattle) and into the bag screen (IRunBagScreen)
// wait here too.

#include "bag/IInterstitialAds.h"
#include "bag/IRewardedAds.h"
#include "bag/IRunBagScreen.h"
#include "bag/IRunBattle.h"
#include "core/ServiceRegistry.h"

namespace Quorvane {

class BagServices final : public ServiceRegistry<IRewardedAds, IInterstitialAds, IRunBattle, IRunBagScreen> {
 public:
  static BagServices& Get();
  // Back to nothing registered, with a fresh neutral default (tests, and the app's end).
  void Reset();

 private:
  BagServices();
  void InstallNeutrals();
};

}  // namespace Quorvane
