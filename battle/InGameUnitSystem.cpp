/*
 * Copies tuning values from the Define table into members, where the getters answer 0 until Create
 * has run. Spawn gaps are tabled in tenths, so 15 becomes 1.5 seconds; the radius is in
 * hundredths.
 */
#include "battle/InGameUnitSystem.h"

#include "progression/DefineReader.h"

namespace Quorvane {

void InGameUnitSystem::Create() {
  const DefineReader define;
  enemy_appear_min_time_ = define.Fraction("enemy_appear_min_time", 10.0f);
  enemy_appear_max_time_ = define.Fraction("enemy_appear_max_time", 10.0f);
  wave_item_count_ = define.Int("wave_item_count");
  item_equip_wait_max_ = define.Int("item_equip_wait_max");
  chew_appear_percent_ = define.Int("chew_appear_percent");
  player_attack_radious_ = define.Fraction("player_attack_radious", 100.0f);
}

}  // namespace Quorvane
