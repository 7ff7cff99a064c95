#pragma once
// The services the bag calls in libraries above it: rewarded ads (services). That library registers its
// implementation at start (see ServiceRegistry); while none is registered, the interface's neutral default
// answers. The run popups' reach into the battle (IRunBattle) and into the bag screen (IRunBagScreen) wait
// here too, for the battle calls and the screen that are not written yet.

#include "bag/IRewardedAds.h"
#include "bag/IRunBagScreen.h"
#include "bag/IRunBattle.h"
#include "core/ServiceRegistry.h"

namespace Quorvane {

class BagServices final : public ServiceRegistry<IRewardedAds, IRunBattle, IRunBagScreen> {
 public:
  static BagServices& Get();
  // Back to nothing registered, with a fresh neutral default (tests, and the app's end).
  void Reset();

 private:
  BagServices();
  void InstallNeutrals();
};

}  // namespace Quorvane
