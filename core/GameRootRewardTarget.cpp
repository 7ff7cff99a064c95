// Where the reward fly effects land: the currency icons of whichever screen shows that currency.

#include "core/Config.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"

namespace Quorvane {

namespace {
std::optional<engine::Vec3> Landing(const std::string& icon) {
  return RootServices::Get().Service<IRewardTargets>().LandingPoint(icon);
}
}  // namespace

engine::Vec3 GameRoot::GetRewardEndPos(int rewardType, int rewardIdx, bool ispopup) const {
  (void)ispopup;
  using RT = Config::RewardType;
  using C = Config::CurrencyID;
  if (rewardType == static_cast<int>(RT::Food)) return Landing("PopupWaveShop.StateBtn").value_or(engine::Vec3{});
  if (rewardType != static_cast<int>(RT::Currency)) return {};
  switch (static_cast<C>(rewardIdx)) {
    case C::Money:
      return Landing("PopupInGameMergeInventory.MoneyIcon").value_or(engine::Vec3{});
    case C::Cash:
      // The first shown screen with a gem icon, else the lobby tab's page.
      for (const char* icon : {"PageMilestones.GemIcon", "PopupAdsPiggyBank.CashIcon", "PageWeaponBook.CashIcon"}) {
        if (auto p = Landing(icon)) return *p;
      }
      return GetInGameHud(rewardIdx);
    case C::Material:
    case C::Candy:
      return GetInGameHud(rewardIdx);
  }
  return {};
}

engine::Vec3 GameRoot::GetInGameHud(int currencyid) const {
  const int tab = RootServices::Get().Service<IRewardTargets>().CurrentLobbyTab();
  // Page of each tab and its icon per currency (Cash 2, Material 3, Candy 4); "" where the page has none.
  struct TabIcons {
    const char* page;
    const char* icons[3];
  };
  static const TabIcons kTabs[] = {
      {"PageLobbyShop", {"CashIcon", "MineralIcon", "MineralIcon"}},
      {"PageLobbyCards", {"CashIcon", "", "CandyIcon"}},
      {"PageLobbyBattle", {"CashIcon", "MineralIcon", "CandyIcon"}},
      {"PageLobbyWorkShop", {"CashIcon", "MineralIcon", "CandyIcon"}},
  };
  if (tab < 0 || tab >= 4 || currencyid < 2 || currencyid > 4) return {};
  const char* icon = kTabs[tab].icons[currencyid - 2];
  if (*icon == '\0') return {};
  return Landing(std::string(kTabs[tab].page) + "." + icon).value_or(engine::Vec3{});
}

}  // namespace Quorvane
