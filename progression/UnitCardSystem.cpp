/*
 * Loads the draw and bag constants from the Define table, and finds or adds unit cards in the
 * active player's list. AddCard relies on FindUnitCardData to keep one entry per unit.
 */
#include "progression/UnitCardSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/IUserDataMode.h"
#include "data/UnitCardData.h"
#include "data/UserDataSystem.h"
#include "progression/DefineReader.h"

namespace Quorvane {

// The getters read 0 until this has run, so it has to come before anything uses the constants.
void UnitCardSystem::Create() {
  const DefineReader define;
  unitcard_card_cost_ = define.Int("unitcard_card_cost");
  unitcard_card_amount_max_ = define.Int("unitcard_card_amount_max");
  unitcard_card_amount_min_ = define.Int("unitcard_card_amount_min");
  bag_slot_open_percent_ = define.Int("bag_slot_open_percent");
}

std::shared_ptr<::UnitCardData> UnitCardSystem::FindUnitCardData(int unitidx) const {
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return nullptr;
  // A copy of the list, so a caller that adds cards while looking does not disturb the search.
  const std::vector<std::shared_ptr<::UnitCardData>> cards(mode->UnitCardDatas().begin(), mode->UnitCardDatas().end());
  for (const auto& card : cards) {
    if (card && card->UnitCardIdx == unitidx) return card;
  }
  return nullptr;
}

void UnitCardSystem::AddCard(int unitidx, int count) {
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return;
  if (auto card = FindUnitCardData(unitidx)) {
    const int64_t total = static_cast<int64_t>(card->CardCountProperty.Value()) + count;
    // The 64-bit sum is held between 0 and the 32-bit maximum: 5 cards with a count of -8 leave 0,
    // not -3. The card's level is untouched.
    card->CardCountProperty.SetValue(static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX)));
    return;
  }
  mode->UnitCardDatas().Add(std::make_shared<::UnitCardData>(unitidx, 1, count));
}

}  // namespace Quorvane
