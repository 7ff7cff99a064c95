/*
 * Trades a card's copies for levels, one level per pass of a loop that ends at the first threshold
 * the copies can't pay.
 */
#include "data/CardData.h"

#include <limits>

#include "data/Rows.h"
#include "data/tables/CardGradeInfoData.h"
#include "engine/log/Log.h"

namespace Quorvane {

CardData::CardData(int32_t cardlevel, int32_t cardidx, int32_t cardcount)
    : CardIdx(cardidx), CardCountProperty(cardcount), CardLevelProerty(cardlevel) {}

// With thresholds 2, 4, 0 and 7 copies at level 1, it pays 2, then 4, and stops at level 3 with 1
// copy left.
void CardData::LevelUpCheck(int32_t level, int32_t grade) {
  const CardGradeInfoData* row = Rows::CardGrade(grade);
  if (row == nullptr) {
    engine::Log::Warning("CardData: card {} has grade {}, which has no CardGradeInfo row; its level stays {}", CardIdx,
                         grade, CardLevel());
    return;
  }
  const std::vector<int32_t>& thresholds = row->card_exp;
  while (true) {
    if (level < 1) {
      engine::Log::Warning("CardData: card {} asked to level up from level {}; levels start at 1", CardIdx, level);
      return;
    }
    const size_t index = static_cast<size_t>(level) - 1;
    if (index >= thresholds.size()) {
      // A list without its closing entry: the card is at the top of what the grade describes.
      engine::Log::Warning("CardData: card {} at level {} is past the {} thresholds of grade {}; it stays at the top",
                           CardIdx, level, thresholds.size(), grade);
      return;
    }
    const int32_t needed = thresholds[index];
    // A threshold of zero or less closes the list; without that test the loop would grant free
    // levels. The last test keeps the + 1 below from overflowing.
    if (needed <= 0 || CardCount() < needed || CardLevel() == std::numeric_limits<int32_t>::max()) return;
    CardCountProperty.SetValue(CardCount() - needed);
    CardLevelProerty.SetValue(CardLevel() + 1);
    level = CardLevel();
  }
}

}  // namespace Quorvane
