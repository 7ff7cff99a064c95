/*
 * Settles on two random units first, then plays a shuffle of pictures that ends by revealing them.
 * Init draws the units through SelectUnit, locks the cards and starts the Shuffle routine, which
 * unlocks them at its end. Choose then marks one card and locks both again. OnActivated and Hide
 * work as a pair that sets and clears the battle's pause flag.
 */
#include "bag/PopupUnitSelected.h"

#include <algorithm>

#include "bag/RunPopupSupport.h"
#include "bag/UnitSelectCompoent.h"
#include "battle/InGameSystem.h"
#include "core/LocalizeExtention.h"
#include "core/RootSystemOf.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/UnitCardData.h"
#include "data/tables/PlayerUnitInfoData.h"
#include "data/tables/UnitPromotionData.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "progression/UnitCardSystem.h"

namespace Quorvane {

namespace {

// The unit's description, or its name while it has none.
std::string UnitText(const PlayerUnitInfoData& row) {
  return LocalizeExtention::GetString(RunPopupSupport::Texts(), row.army_desc.empty() ? row.army_name : row.army_desc);
}

void SetPause(bool paused) {
  if (InGameSystem* host = RootSystemOf<InGameSystem>()) host->IsIngamaPause = paused;
}

}  // namespace

void PopupUnitSelected::Bind(engine::Fields& f) {
  UIBase::Bind(f);
  f("Select1", Select1)("Select2", Select2)("stoptime", stoptime);
}

void PopupUnitSelected::OnCreated() {
  UIBase::OnCreated();
  // Wired at creation and not in Init, so running Init again adds no second handler.
  if (Select1.Get() != nullptr) RunPopupSupport::OnClick(Select1->SelectBtn, this, &PopupUnitSelected::OnClickSelect1);
  if (Select2.Get() != nullptr) RunPopupSupport::OnClick(Select2->SelectBtn, this, &PopupUnitSelected::OnClickSelect2);
}

void PopupUnitSelected::OnActivated() {
  UIBase::OnActivated();
  SetPause(true);
}

void PopupUnitSelected::Hide() {
  UIBase::Hide();
  SetPause(false);
}

void PopupUnitSelected::Update() {
  if (IsStartShake) time += engine::Time::deltaTime();
}

void PopupUnitSelected::Init() {
  // Rebuilt from the run's units each time, so a unit that was merely offered before can come up
  // again.
  RandSelectPlayerUnitList.clear();
  if (const IUserDataMode* mode = RunPopupSupport::Mode()) {
    for (const auto& unit : mode->StageData().PlayerUnitUpgradeList) {
      if (unit != nullptr) RandSelectPlayerUnitList.push_back(unit->UnitIdx);
    }
  }
  for (UnitSelectCompoent* card : {Select1.Get(), Select2.Get()}) {
    if (card == nullptr) continue;
    // SelectUnit lists what it returns, so the second card cannot get the first one's unit. With
    // units 1 to 4 in the table and 1 and 2 in the run, the cards get 3 and 4 in either order.
    card->SelectUnitIdx = SelectUnit();
    RunPopupSupport::SetShown(card->SelectObj, false);
    card->SetInteractable(false);
  }
  IsStartShake = false;
  // A shuffle still running from an earlier Init is stopped first, or two routines would write the
  // same cards.
  StopRoutine(shuffle_);
  shuffle_ = StartRoutine(Shuffle());
}

int32_t PopupUnitSelected::SelectUnit() {
  std::vector<int32_t> candidates;
  for (const PlayerUnitInfoData& row : Rows::PlayerUnits()) {
    if (std::find(RandSelectPlayerUnitList.begin(), RandSelectPlayerUnitList.end(), row.unit_idx) ==
        RandSelectPlayerUnitList.end()) {
      candidates.push_back(row.unit_idx);
    }
  }
  if (candidates.empty()) return 0;
  // The result is used as an index, so the range ends at the list's size, and the empty list has
  // to be turned away above.
  const int32_t unit = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  RandSelectPlayerUnitList.push_back(unit);
  return unit;
}

engine::Routine PopupUnitSelected::Shuffle() {
  co_await engine::EndOfFrame();
  time = 0;
  IsStartShake = true;
  while (time < stoptime) {
    time += engine::Time::deltaTime();
    if (const std::span<const PlayerUnitInfoData> rows = Rows::PlayerUnits(); !rows.empty()) {
      for (UnitSelectCompoent* card : {Select1.Get(), Select2.Get()}) {
        // These pictures are only for show: they may repeat, or be units already in the run. The
        // real result has been waiting in SelectUnitIdx since Init.
        const PlayerUnitInfoData& row =
            rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
        if (card != nullptr) card->Show(row.image, UnitText(row));
      }
    }
    co_await engine::Wait(kShuffleStep);
  }
  // Choose ignores clicks while this flag is set, so it is cleared before the cards are unlocked.
  IsStartShake = false;
  const UnitCardSystem* unitCards = RootSystemOf<UnitCardSystem>();
  for (UnitSelectCompoent* card : {Select1.Get(), Select2.Get()}) {
    if (card == nullptr) continue;
    const PlayerUnitInfoData* row = Rows::PlayerUnit(card->SelectUnitIdx);
    const auto owned = unitCards != nullptr ? unitCards->FindUnitCardData(card->SelectUnitIdx) : nullptr;
    // A unit without an owned card is shown as level 1.
    const int32_t level = owned != nullptr ? owned->Level() : 1;
    const UnitPromotionData* promotion = Rows::UnitPromotion(card->SelectUnitIdx, level);
    // The promotion row for this level supplies the picture if there is one, otherwise the unit's
    // own row does. The text comes from the unit's row either way.
    if (row != nullptr) card->Show(promotion != nullptr ? promotion->image : row->image, UnitText(*row));
    card->SetInteractable(true);
  }
}

void PopupUnitSelected::Choose(UnitSelectCompoent* chosen) {
  if (IsStartShake || chosen == nullptr) return;
  // Both cards are locked, so the choice stands until another Init has run its shuffle.
  for (UnitSelectCompoent* card : {Select1.Get(), Select2.Get()}) {
    if (card != nullptr) card->SetInteractable(false);
  }
  RunPopupSupport::SetShown(chosen->SelectObj, true);
}

void PopupUnitSelected::OnClickSelect1() { Choose(Select1.Get()); }
void PopupUnitSelected::OnClickSelect2() { Choose(Select2.Get()); }

}  // namespace Quorvane
