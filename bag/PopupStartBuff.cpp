/*
 * Deals randomly drawn start buffs to the cards and applies the one that is taken. Init gives each
 * card a callback that leads to BuffOnAction, which closes the popup, stores the buff in the run's
 * data and, for the weapon level-up, starts a delayed step. Every way of closing goes through
 * Hide, which opens the bag; closing_ limits that to once per showing and taken_ limits the offer
 * to one buff.
 */
#include "bag/PopupStartBuff.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "bag/IMergeInventory.h"
#include "bag/MergeTileComponent.h"
#include "bag/MergeTileGroup.h"
#include "bag/MergeWeaponComponent.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/RunPopupSupport.h"
#include "bag/StartBuffComponent.h"
#include "battle/BattleServices.h"
#include "core/GameRoot.h"
#include "core/IShopService.h"
#include "core/RootServices.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "data/Rows.h"
#include "data/tables/StartAdsInfoData.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

namespace Quorvane {

namespace {

bool RewardNoAds() { return RootServices::Get().Service<IShopService>().RewardNoAds(); }

int32_t NewestStage() {
  const IUserDataMode* mode = RunPopupSupport::Mode();
  return mode != nullptr ? mode->StageData().StageIdx : 0;
}

// The start weapon's piece rises one level on the board, when the bag screen is there to hold it.
void LevelUpStartWeapon() {
  IMergeInventory* bag = RunPopupSupport::BagScreen();
  MergeTileGroup* board = bag != nullptr ? bag->GetMergeTileGroup() : nullptr;
  const MergeWeaponGroup* tray = bag != nullptr ? bag->GetMergeWeaponGroup() : nullptr;
  const MergeWeaponComponent* start = tray != nullptr ? tray->GetFirstEquipWeapon() : nullptr;
  if (board == nullptr || start == nullptr) {
    engine::Log::Warning("PopupStartBuff: the bag screen is not loaded; the start weapon is not raised");
    return;
  }
  board->WeaponLevelUp(start->EquipTileOrder);
}

}  // namespace

void PopupStartBuff::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("StartBuffComponentList", StartBuffComponentList);
}

void PopupStartBuff::OnActivated() {
  // Cleared on each activation, since a popup shown again must be able to open the bag again.
  closing_ = false;
  UIBase::OnActivated();
}

void PopupStartBuff::Hide() {
  UIBase::Hide();
  if (closing_) return;
  // Set before the bag is opened, so a Hide call made during the opening does not open it twice.
  closing_ = true;
  BattleServices::Get().Service<IBagScreens>().OpenMergeInventoryInit();
}

void PopupStartBuff::Init() {
  taken_ = false;
  closing_ = false;
  std::vector<std::pair<int32_t, int32_t>> offers;  // (draw, buff) in table order
  for (const StartAdsInfoData& row : Rows::StartAds()) {
    // Each row gets a random sort key, which shuffles the table without repeating a buff. Draws of
    // 70, 10 and 40 for rows 1, 2 and 3 deal 2, 3, 1; equal draws keep table order.
    offers.emplace_back(engine::Random::Range(0, std::numeric_limits<int32_t>::max()), row.idx);
  }
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  engine::Ref<PopupStartBuff> self(this);
  for (size_t i = 0; i < StartBuffComponentList.size(); ++i) {
    StartBuffComponent* card = StartBuffComponentList[i].Get();
    if (card == nullptr) continue;
    // A table of fewer rows fills only that many cards; the others are not offered.
    card->gameObject()->SetActive(i < offers.size());
    if (i >= offers.size()) continue;
    card->Set(offers[i].second, [self](int32_t buffidx) {
      // The ref is resolved only when the card reports, so a result that arrives after the popup
      // is gone does nothing.
      if (PopupStartBuff* popup = self.Get()) popup->BuffOnAction(buffidx);
    });
  }
  if (!RewardNoAds()) RunPopupSupport::Send("m_ads_bag", {{"stage", NewestStage()}});
}

void PopupStartBuff::BuffOnAction(int32_t buffidx) {
  // A popup that was closed without a buff has already opened the bag, so a late result is ignored
  // too.
  if (taken_ || closing_) return;
  taken_ = true;
  Hide();
  if (IUserDataMode* mode = RunPopupSupport::Mode()) mode->InGameData().StartBuffIdx = buffidx;
  ProjectUtility::ConsumeAdlog(ProjectUtility::AdRewardType::StartAdBuff, ProjectUtility::AdSkipType::Ads);
  if (!RewardNoAds()) RunPopupSupport::Send("m_ads_buff", {{"stage", NewestStage()}, {"buffidx", buffidx}});
  if (buffidx == kStartWeaponLevelUp) {
    // The delayed step captures nothing from the popup and looks the bag up when it runs.
    if (GameRoot* root = GameRoot::GetInstance()) root->WaitTimeAndCallback(kLevelUpDelay, LevelUpStartWeapon);
  }
}

}  // namespace Quorvane
