#pragma once
// The small typed interfaces through which the battle reaches what libraries above it build: the bag
// screen and the run's popups, the lobby's screens, the ad-boost and the store entitlements. Each library
// registers its implementation at start-up. Until one is registered the battle runs on a stand-in: plain
// screens for the bag and the lobby, nothing to clear for the ad-boost, no package owned.

#include <memory>

#include "battle/IAdsAbility.h"
#include "battle/IBagScreens.h"
#include "battle/IBattleLobbyScreens.h"
#include "battle/IShopEntitlements.h"

namespace Quorvane {

class BattleServices final {
 public:
  static BattleServices& Get();

  IBagScreens& Bag() const { return *bag_; }
  IBattleLobbyScreens& Lobby() const { return *lobby_; }
  IAdsAbility& Ads() const { return *ads_; }
  const IShopEntitlements& Shop() const { return *shop_; }

  // A null argument puts the stand-in back.
  void SetBagScreens(std::shared_ptr<IBagScreens> bag);
  void SetLobbyScreens(std::shared_ptr<IBattleLobbyScreens> lobby);
  void SetAdsAbility(std::shared_ptr<IAdsAbility> ads);
  void SetShopEntitlements(std::shared_ptr<IShopEntitlements> shop);

  // Every stand-in back (tests).
  void Reset();

 private:
  BattleServices();

  std::shared_ptr<IBagScreens> bag_;
  std::shared_ptr<IBattleLobbyScreens> lobby_;
  std::shared_ptr<IAdsAbility> ads_;
  std::shared_ptr<IShopEntitlements> shop_;
};

}  // namespace Quorvane
