#pragma once
// The shop's entitlement flags, the one place the rest of the game asks whether an ad removal or a pass
// is owned. Purchases are recorded only as store product ids in the player's bought list; every flag is a
// cache of that list, rebuilt by Init (at start-up and at each stage change) and set directly by the
// restore of owned purchases, which adds the ids it finds.
//
// Only the entitlements live here so far: the purchase entry point, the free-gem cycle and the package
// offers are built with the shop screens.

#include <string_view>

#include "core/RootSystem.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class ShopSystem final : public RootSystem {
 public:
  static constexpr const char* kName = "ShopSystem";

  ShopSystem() : RootSystem(kName) {}

  void Initialize() override { Init(); }
  // Every flag from the player's bought ids; with no player data every flag is false.
  void Init();
  // The flags from a given bought list (Init's rule, for callers that hold the list).
  void Rebuild(const engine::ReactiveCollection<std::string>& boughtIds);

  static bool Owns(const engine::ReactiveCollection<std::string>& boughtIds, std::string_view productId);

  engine::ReactiveProperty<bool> RewardNoAds{false};
  engine::ReactiveProperty<bool> InterNoAds{false};
  engine::ReactiveProperty<bool> StarterPackage{false};
  engine::ReactiveProperty<bool> ProPackage{false};
  engine::ReactiveProperty<bool> SpeedUpPackage{false};  // no product sells it yet: stays false
  engine::ReactiveProperty<bool> MileStonePremiumPass{false};
};

}  // namespace Quorvane
