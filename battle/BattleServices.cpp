#include "battle/BattleServices.h"

#include <memory>

#include "battle/BagScreensStandIn.h"
#include "battle/LobbyScreensStandIn.h"

namespace Quorvane {

namespace {

class NoAdsAbility final : public IAdsAbility {
 public:
  void ClearAbility() override {}
};

class NoEntitlements final : public IShopEntitlements {
 public:
  bool SpeedUpPackage() const override { return false; }
};

}  // namespace

BattleServices& BattleServices::Get() {
  static BattleServices services;
  return services;
}

BattleServices::BattleServices() { Reset(); }

void BattleServices::Reset() {
  // Registered services go first, so that afterwards only the fresh defaults are left to answer.
  WithdrawAll();
  SetNeutral<IBagScreens>(std::make_unique<BagScreensStandIn>());
  SetNeutral<IBattleLobbyScreens>(std::make_unique<LobbyScreensStandIn>());
  SetNeutral<IAdsAbility>(std::make_unique<NoAdsAbility>());
  SetNeutral<IShopEntitlements>(std::make_unique<NoEntitlements>());
}

}  // namespace Quorvane
