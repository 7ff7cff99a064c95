#pragma once
// The services the battle calls in libraries above it: the bag screen and the run's popups (IBagScreens),
// the lobby's screens (IBattleLobbyScreens), the ad-boost (IAdsAbility) and the store entitlements
// (IShopEntitlements). Each library registers its implementation at start and withdraws it when it ends
// (see ServiceRegistry); while none is registered, the interface's neutral default answers: plain screens
// for the bag and the lobby, nothing to clear for the ad-boost, no package owned. The after-run offers
// and popups are the progression library's (ProgressionServices).

#include "battle/IAdsAbility.h"
#include "battle/IBagScreens.h"
#include "battle/IBattleLobbyScreens.h"
#include "battle/IShopEntitlements.h"
#include "core/ServiceRegistry.h"

namespace Quorvane {

class BattleServices final : public ServiceRegistry<IBagScreens, IBattleLobbyScreens, IAdsAbility, IShopEntitlements> {
 public:
  static BattleServices& Get();
  // Back to nothing registered, with fresh neutral defaults (tests, and the app's end).
  void Reset();

 private:
  BattleServices();
};

}  // namespace Quorvane
