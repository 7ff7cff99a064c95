/*
 * Derives the shop's entitlement flags from the player's bought product ids. Init finds the list
 * through the game root and hands it to Rebuild, which tests it with Owns.
 */
#include "services/ShopSystem.h"

#include <algorithm>

#include "core/GameRoot.h"
#include "data/UserDataSystem.h"
#include "services/InAppPurchaseManager.h"

namespace Quorvane {

bool ShopSystem::Owns(const engine::ReactiveCollection<std::string>& boughtIds, std::string_view productId) {
  return std::find(boughtIds.begin(), boughtIds.end(), productId) != boughtIds.end();
}

void ShopSystem::Init() {
  const GameRoot* root = GameRoot::GetInstance();
  const UserDataSystem* userData = root != nullptr ? root->Get<UserDataSystem>() : nullptr;
  if (userData != nullptr) {
    Rebuild(userData->BuyInappIds);
  } else {
    // An empty list turns off the flags Rebuild sets, so none stays true from an earlier call.
    Rebuild(engine::ReactiveCollection<std::string>{});
  }
}

void ShopSystem::Rebuild(const engine::ReactiveCollection<std::string>& boughtIds) {
  using P = InAppPurchaseManager;
  // Either reward product also sets InterNoAds below: with only Reward_NoAds_Sale_productID
  // bought, both flags become true; with only Inter_NoAds_productID, RewardNoAds stays false.
  const bool rewardNoAds =
      Owns(boughtIds, P::Reward_NoAds_productID) || Owns(boughtIds, P::Reward_NoAds_Sale_productID);
  RewardNoAds.SetValue(rewardNoAds);
  InterNoAds.SetValue(rewardNoAds || Owns(boughtIds, P::Inter_NoAds_productID) ||
                      Owns(boughtIds, P::Inter_NoAds_productID_Package));
  StarterPackage.SetValue(Owns(boughtIds, P::Starter_Package));
  ProPackage.SetValue(Owns(boughtIds, P::Pro_Package));
  MileStonePremiumPass.SetValue(Owns(boughtIds, P::MileStone_productIDM));
}

}  // namespace Quorvane
