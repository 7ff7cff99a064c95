#pragma once
// The base stats of one player character.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct PlayerCharInfoData {
  int32_t char_idx = 0;               // the character id (not read)
  int32_t hp = 0;                     // base maximum health
  int32_t critical_percent = 0;       // base critical chance, percent
  int32_t critical_dmg = 0;           // base critical damage, percent
  int32_t luck = 0;                   // base luck
  std::string name;                   // not read
  int32_t atk_range_factor = 0;       // attack-radius factor, hundredths; 0 counts as 1
  std::string prefab;                 // not read
  int32_t attack_cooltime_value = 0;  // divisor of every firing interval, 100 neutral; 0 counts as 100
  int32_t hp_heal_value = 0;          // heal factor, read as value / 100 in integer division
  int32_t power_value = 0;            // attack power; 0 counts as 100

  void Bind(TableColumns& c) {
    c("char_idx", char_idx)("hp", hp)("critical_percent", critical_percent)("critical_dmg", critical_dmg);
    c("luck", luck)("name", name)("atk_range_factor", atk_range_factor)("prefab", prefab);
    c("attack_cooltime_value", attack_cooltime_value)("hp_heal_value", hp_heal_value);
    c("power_value", power_value);
  }
};

}  // namespace Quorvane
