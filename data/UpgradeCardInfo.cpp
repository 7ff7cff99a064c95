/*
 * Looks cards up by id, front to back; the equip lookup tests the slots first, then returns the
 * owned card, not the slot's record.
 */
#include "data/UpgradeCardInfo.h"

namespace Quorvane {

CardData* UpgradeCardInfo::FindCardData(int32_t cardidx) const {
  for (const auto& card : CardList) {
    if (card && card->CardIdx == cardidx) return card.get();
  }
  return nullptr;
}

CardData* UpgradeCardInfo::FindEquipCardData(int32_t cardidx) const {
  for (const auto& slot : EquipCards) {
    if (slot && slot->CardIdx() == cardidx) return FindCardData(cardidx);
  }
  return nullptr;
}

}  // namespace Quorvane
