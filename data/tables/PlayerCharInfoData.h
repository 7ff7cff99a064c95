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
    c("char_idx", char_idx)("hp", hp, Range(1, 100000))("critical_percent", critical_percent, Range(0, 100));
    c("critical_dmg", critical_dmg, Range(100, 1000))("luck", luck, Range(0, 1000))("name", name);
    c("atk_range_factor", atk_range_factor, Range(10, 1000))("prefab", prefab);
    c("attack_cooltime_value", attack_cooltime_value, Range(10, 1000))("hp_heal_value", hp_heal_value, Range(0, 1000));
    c("power_value", power_value, Range(1, 10000));
  }
};

}  // namespace Quorvane
