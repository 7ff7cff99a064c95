#include "battle/BattleServices.h"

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

void BattleServices::SetBagScreens(std::shared_ptr<IBagScreens> bag) {
  bag_ = bag ? std::move(bag) : std::make_shared<BagScreensStandIn>();
}

void BattleServices::SetLobbyScreens(std::shared_ptr<IBattleLobbyScreens> lobby) {
  lobby_ = lobby ? std::move(lobby) : std::make_shared<LobbyScreensStandIn>();
}

void BattleServices::SetAdsAbility(std::shared_ptr<IAdsAbility> ads) {
  ads_ = ads ? std::move(ads) : std::make_shared<NoAdsAbility>();
}

void BattleServices::SetShopEntitlements(std::shared_ptr<IShopEntitlements> shop) {
  shop_ = shop ? std::move(shop) : std::make_shared<NoEntitlements>();
}

void BattleServices::Reset() {
  SetBagScreens(nullptr);
  SetLobbyScreens(nullptr);
  SetAdsAbility(nullptr);
  SetShopEntitlements(nullptr);
}

}  // namespace Quorvane
