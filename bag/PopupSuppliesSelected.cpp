/*
 * Deals weapon offers onto the supply cards and turns the first one picked into a piece on the
 * bag's tray. OnCreated reads the reroll prices, and Init copies the base price from there, so it
 * has to run later. Init and OnClickReroll both fill cards through SetCard, whose callback leads
 * back to OnClickWeaponSelect. There taken_ lets a single pick through until the next Init.
 */
#include "bag/PopupSuppliesSelected.h"

#include <optional>

#include "bag/BagServices.h"
#include "bag/IMergeInventory.h"
#include "bag/MergeWeaponGroup.h"
#include "bag/RunPopupSupport.h"
#include "bag/SuppliescComponent.h"
#include "bag/WeaponSystem.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/ProjectUtility.h"
#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {

// The card at kAdOrder has a draw of its own. An empty result means nothing could be drawn, and
// each caller decides what that does to the card.
std::optional<int32_t> Draw(int32_t order) {
  return order == SuppliescComponent::kAdOrder ? ProjectUtility::GetAdRandSuppliWeaponData()
                                               : ProjectUtility::GetRandWeaponData();
}

}  // namespace

void PopupSuppliesSelected::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("SuppliesComponentList", SuppliesComponentList);
}

void PopupSuppliesSelected::OnCreated() {
  UIBase::OnCreated();
  const DefineReader define;
  reroll_value = define.Int("reroll_value");
  reroll_value_increase = define.Int("reroll_value_increase");
}

void PopupSuppliesSelected::SetCard(SuppliescComponent& card, int32_t weaponidx, int32_t level, int32_t order) {
  // An earlier Init may have hidden this card, so it is shown again before it is filled.
  card.gameObject()->SetActive(true);
  // The callback holds a Ref and looks the popup up when it runs, so a late ad result does nothing
  // once Get() yields null.
  engine::Ref<PopupSuppliesSelected> self(this);
  card.Set(weaponidx, level, order, [self](int32_t w, int32_t l) {
    if (PopupSuppliesSelected* popup = self.Get()) popup->OnClickWeaponSelect(w, l);
  });
}

void PopupSuppliesSelected::Init() {
  RerollCost = reroll_value;
  RerollCount = 0;
  SelectedWeaponIndices.clear();
  taken_ = false;
  IUserDataMode* mode = RunPopupSupport::Mode();
  for (size_t i = 0; i < SuppliesComponentList.size(); ++i) {
    SuppliescComponent* card = SuppliesComponentList[i].Get();
    if (card == nullptr) continue;
    const int32_t order = static_cast<int32_t>(i);
    if (i == 0 && mode != nullptr && !mode->MileStoneGetWeaponDatas().empty()) {
      // Taken by reference, so the erase below shortens the mode's own list. With weapons 7 and 9
      // waiting, this Init offers 7 and the next one offers 9.
      std::vector<int32_t>& waiting = mode->MileStoneGetWeaponDatas();
      const int32_t weapon = waiting.front();
      waiting.erase(waiting.begin());
      // Listed like a drawn weapon, so the cards after it avoid it.
      SelectedWeaponIndices.insert(weapon);
      SetCard(*card, weapon, 1, order);
      continue;
    }
    std::optional<int32_t> weapon;
    // An empty draw uses up a try as well. With 5 already offered, the draws 5, 5, 8 stop at the
    // third with 8, while thirty draws of 5 leave weapon at 5.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
      const std::optional<int32_t> drawn = Draw(order);
      if (!drawn) continue;
      weapon = drawn;
      if (!SelectedWeaponIndices.contains(*drawn)) break;
    }
    if (!weapon) {
      engine::Log::Warning("PopupSuppliesSelected: no weapon can be drawn for card {}; it is not offered", order);
      card->gameObject()->SetActive(false);
      continue;
    }
    if (SelectedWeaponIndices.contains(*weapon)) {
      engine::Log::Warning("PopupSuppliesSelected: {} draws found no weapon not yet offered; card {} repeats weapon {}",
                           kMaxDraws, order, *weapon);
    }
    SelectedWeaponIndices.insert(*weapon);
    SetCard(*card, *weapon, order == SuppliescComponent::kAdOrder ? 2 : 1, order);
  }
}

void PopupSuppliesSelected::OnClickWeaponSelect(int32_t weaponidx, int32_t level) {
  // The ad card's result may arrive after another card was taken; one piece per crate.
  if (taken_) return;
  // Stays set until the next Init, so it also blocks a reroll after the pick.
  taken_ = true;
  Hide();
  if (IMergeInventory* bag = RunPopupSupport::BagScreen()) {
    if (MergeWeaponGroup* tray = bag->GetMergeWeaponGroup()) tray->AddGachaWeapon(weaponidx, level, false);
  }
  BagServices::Get().Service<IRunBattle>().SupplieActive(false);
}

void PopupSuppliesSelected::OnClickReroll() {
  IUserDataMode* mode = RunPopupSupport::Mode();
  if (mode == nullptr || taken_ || mode->Money().Value() < engine::BigInteger(RerollCost)) return;
  // Charges the price shown so far, so this has to come before RerollCost is worked out anew.
  RunPopupSupport::Grant(Config::CurrencyID::Money, -static_cast<int64_t>(RerollCost));
  RerollCount += 1;
  // Worked out from the base each time, not added to the last price: a base of 10 and an increase
  // of 5 give 10, 15, 20.
  RerollCost = reroll_value + reroll_value_increase * RerollCount;
  for (size_t i = 0; i < SuppliesComponentList.size(); ++i) {
    SuppliescComponent* card = SuppliesComponentList[i].Get();
    if (card == nullptr) continue;
    const int32_t order = static_cast<int32_t>(i);
    if (order == SuppliescComponent::kAdOrder) {
      IMergeInventory* bag = RunPopupSupport::BagScreen();
      const WeaponSystem* weapons = RootSystemOf<WeaponSystem>();
      const std::optional<AdSupplieWeaponData> ad =
          weapons != nullptr ? weapons->AddAdWeapon(bag != nullptr ? bag->GetMergeWeaponGroup() : nullptr)
                             : std::nullopt;
      // The level comes with the ad weapon here, unlike the fixed level 2 that Init gives this
      // card.
      if (ad) SetCard(*card, ad->WeaponIdx, ad->Level, order);
    } else if (const std::optional<int32_t> weapon = ProjectUtility::GetRandWeaponData()) {
      SetCard(*card, *weapon, 1, order);
    }
  }
}

}  // namespace Quorvane
