/*
 * Copies the card cost, the card amount limits and the bag slot percentage into members; each
 * Create overwrites the earlier values.
 */
#include "battle/UnitCardSystem.h"

#include "battle/DefineReader.h"

namespace Quorvane {

void UnitCardSystem::Create() {
  const DefineReader define;
  unitcard_card_cost_ = define.Int("unitcard_card_cost");
  unitcard_card_amount_max_ = define.Int("unitcard_card_amount_max");
  unitcard_card_amount_min_ = define.Int("unitcard_card_amount_min");
  bag_slot_open_percent_ = define.Int("bag_slot_open_percent");
}

}  // namespace Quorvane
