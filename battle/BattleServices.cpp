#include "battle/BattleServices.h"

#include <memory>
#include <string>

#include "battle/AfterRunPopupsStandIn.h"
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

class NoOffers final : public IShopOffers {
 public:
  std::string GetSalePackage(const std::string& productId) const override { return productId; }
  bool IsPackageMainShow(const std::string&) const override { return false; }
  std::string GetReturnMainScreenPackage() const override { return {}; }
};

}  // namespace

BattleServices& BattleServices::Get() {
  static BattleServices services;
  return services;
}

BattleServices::BattleServices() { Reset(); }

void BattleServices::Reset() {
  WithdrawAll();
  SetNeutral<IBagScreens>(std::make_unique<BagScreensStandIn>());
  SetNeutral<IBattleLobbyScreens>(std::make_unique<LobbyScreensStandIn>());
  SetNeutral<IAdsAbility>(std::make_unique<NoAdsAbility>());
  SetNeutral<IShopEntitlements>(std::make_unique<NoEntitlements>());
  SetNeutral<IShopOffers>(std::make_unique<NoOffers>());
  SetNeutral<IAfterRunPopups>(std::make_unique<AfterRunPopupsStandIn>());
}

}  // namespace Quorvane
