#pragma once
// One enemy type: its kind, its stat factors (grown by stage and wave in the battle) and its template.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct EnemyInfoData {
  int32_t enemy_idx = 0;          // the enemy id
  int32_t type = 0;               // kind: 4 boss, 5 throws, 6 burrows, 11 middle boss, 12 spared by the revival blast
  int32_t hp_value = 0;           // health factor
  int32_t hp_value_stage = 0;     // health growth per stage, percent
  int32_t power_value = 0;        // attack factor
  int32_t power_value_stage = 0;  // attack growth per stage, percent
  std::string name;               // text key of the enemy name
  int32_t move_speed = 0;         // hundredths of a world unit per second
  int32_t attack_speed = 0;       // attack animation speed, hundredths
  int32_t atk_range_factor = 0;   // radius of a healer's area heal, hundredths
  int32_t protect_value = 0;      // shield the enemy starts with; none when 0 or less
  std::string prefab;             // template address; + "_Bullet" its projectile sprite, + "_Body" its portrait

  void Bind(TableColumns& c) {
    c("enemy_idx", enemy_idx, AtLeast(1))("type", type, Range(1, 12))("hp_value", hp_value, Range(1, 1000000));
    c("hp_value_stage", hp_value_stage, Range(0, 1000))("power_value", power_value, Range(0, 100000));
    c("power_value_stage", power_value_stage, Range(0, 1000))("name", name);
    c("move_speed", move_speed, Range(10, 500))("attack_speed", attack_speed, Range(10, 1000));
    c("atk_range_factor", atk_range_factor, Range(0, 1000))("protect_value", protect_value, Range(0, 500));
    c("prefab", prefab, Template());
  }
};

}  // namespace Quorvane
