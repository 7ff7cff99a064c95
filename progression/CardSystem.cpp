/*
 * Answers card questions by joining two sources at each call: the CardInfo row, which gives the
 * buff's formula and grade, and the player's own card, which gives the level. Battle queries fall
 * back to a neutral value without logging the card, while display queries log what is missing and
 * show 0. Create must run before the maximum-level checks, as it reads the limit they compare
 * with. AddCard is the one path here that changes a card's copies and level.
 */
#include "progression/CardSystem.h"

#include <limits>

#include "data/BuffFormulas.h"
#include "data/CardData.h"
#include "data/EquipCardData.h"
#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/UpgradeCardInfo.h"
#include "data/tables/CardInfoData.h"
#include "engine/log/Log.h"
#include "progression/DefineReader.h"

namespace Quorvane {

namespace {
constexpr int32_t kEmptySlot = -1;

// These two buffs are held as fractions: a value of 0.25 is shown as 25.
bool ShownAsPercent(const CardInfoData& row) {
  return row.card_idx == static_cast<int32_t>(CardSystem::CardBuff::CriticalHitChance) ||
         row.card_idx == static_cast<int32_t>(CardSystem::CardBuff::CriticalHitDamage);
}
}  // namespace

// The constants are read before the player test, so they are set even without player data. The
// slot is added only to an empty list, so running this again leaves existing slots alone.
void CardSystem::Create() {
  const DefineReader define;
  card_cost_ = define.Int("card_cost");
  card_max_level_ = define.Int("card_max_level");
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return;
  auto& slots = mode->UpgradeCardInfo().EquipCards;
  if (slots.Count() == 0) slots.Add(std::make_shared<EquipCardData>(1, kEmptySlot));
}

double CardSystem::DisplayValue(const CardInfoData& row, int32_t level) {
  const double value = CardBuffAt(row, level);
  return ShownAsPercent(row) ? value * 100.0 : value;
}

std::span<const CardInfoData> CardSystem::Cards() const {
  const std::span<const CardInfoData> cards = Rows::Cards();
  if (cards.empty() && !reportedNoTable_) {
    reportedNoTable_ = true;
    engine::Log::Error("CardSystem: the CardInfo table is not loaded or has no rows; every card buff reads as no card");
  }
  return cards;
}

// Goes through Cards() first so that a missing table is reported once, rather than each lookup
// just finding no row.
const CardInfoData* CardSystem::Row(int32_t cardidx) const { return Cards().empty() ? nullptr : Rows::Card(cardidx); }

// bufftype serves as both the row id and the card id. The neutral value leaves a stat unchanged:
// multiplying by 1 or adding 0.
double CardSystem::GetCardbuff(int32_t bufftype, bool multi, bool isequip) const {
  const double neutral = multi ? 1.0 : 0.0;
  const CardInfoData* row = Row(bufftype);
  if (row == nullptr) return neutral;
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return neutral;
  const UpgradeCardInfo& info = mode->UpgradeCardInfo();
  const CardData* card = isequip ? info.FindEquipCardData(bufftype) : info.FindCardData(bufftype);
  return card != nullptr ? CardBuffAt(*row, card->CardLevel()) : neutral;
}

// The type of the second argument picks the overload: (3, true) shows the owned card 3 at its own
// level, while (3, 1) shows card 3 at level 1. The bool itself is not used.
double CardSystem::GetDisplayCardbuff(int32_t bufftype, bool /*multi*/) const {
  const CardInfoData* row = Row(bufftype);
  if (row == nullptr) {
    engine::Log::Error("CardSystem: card {} has no CardInfo row; its value shows as 0", bufftype);
    return 0.0;
  }
  const std::shared_ptr<CardData> card = FindCardData(bufftype);
  if (card == nullptr) {
    engine::Log::Warning("CardSystem: the value of card {} was asked for, but the player does not own it; 0 is shown",
                         bufftype);
    return 0.0;
  }
  return DisplayValue(*row, card->CardLevel());
}

double CardSystem::GetDisplayCardbuff(int32_t bufftype, int32_t level) const {
  const CardInfoData* row = Row(bufftype);
  if (row == nullptr) {
    engine::Log::Error("CardSystem: card {} has no CardInfo row; its value at level {} shows as 0", bufftype, level);
    return 0.0;
  }
  return DisplayValue(*row, level);
}

std::shared_ptr<CardData> CardSystem::FindCardData(int32_t cardidx) const {
  const IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return nullptr;
  // Null entries are skipped, and if an id occurs twice the first entry in the list answers.
  for (const auto& card : mode->UpgradeCardInfo().CardList) {
    if (card && card->CardIdx == cardidx) return card;
  }
  return nullptr;
}

bool CardSystem::IsMaxLevelCheck(int32_t cardidx) const {
  const std::shared_ptr<CardData> card = FindCardData(cardidx);
  // The limit is 0 until Create has read it, or when the constant is missing; an owned card at
  // level 0 or above then counts as maxed.
  return card != nullptr && card->CardLevel() >= card_max_level_;
}

// Walks the table, not the collection, so a single card of the grade that the player does not own
// already gives false.
bool CardSystem::IsGradeMaxCheck(int32_t grade) const {
  for (const CardInfoData& row : Cards()) {
    if (row.grade != grade) continue;
    if (!IsMaxLevelCheck(row.card_idx)) return false;
  }
  return true;
}

void CardSystem::AddCard(int32_t cardidx, int32_t count) {
  IUserDataMode* mode = player_.Mode();
  if (mode == nullptr) return;
  const CardInfoData* row = Row(cardidx);
  const std::shared_ptr<CardData> card = FindCardData(cardidx);
  if (card == nullptr) {
    // A missing row does not stop the card from being added; it is only logged, so the draw is not
    // lost.
    if (row == nullptr) {
      engine::Log::Error("CardSystem: card {} was drawn but has no CardInfo row; it is kept at level 1", cardidx);
    }
    mode->UpgradeCardInfo().CardList.Add(std::make_shared<CardData>(1, cardidx, count));
    return;
  }
  // The sum is taken in 64 bits because signed 32-bit overflow is undefined. Holding 2147483640
  // copies and gaining 10 gives 2147483650, above the maximum 2147483647, so the count is set to
  // that maximum.
  const int64_t sum = static_cast<int64_t>(card->CardCount()) + count;
  int32_t copies = static_cast<int32_t>(sum);
  if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) {
    copies = sum > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    // Logged before SetValue, so CardCount() still gives the number held before the draw.
    engine::Log::Warning("CardSystem: card {} holding {} copies cannot take {} more; it holds {}", cardidx,
                         card->CardCount(), count, copies);
  }
  // The new count is stored before LevelUpCheck, which turns copies into levels. Without a row
  // there is no grade to pass to it, so the copies are kept and the level stays.
  card->CardCountProperty.SetValue(copies);
  if (row == nullptr) {
    engine::Log::Error(
        "CardSystem: card {} has no CardInfo row, so its grade is unknown; its {} copies stay "
        "without a level-up",
        cardidx, card->CardCount());
    return;
  }
  card->LevelUpCheck(card->CardLevel(), row->grade);
}

}  // namespace Quorvane
