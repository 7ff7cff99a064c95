#pragma once
// One unit of the unit cards. Only the name and the picture are read; the rest is kept for the designers.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct PlayerUnitInfoData {
  int32_t unit_idx = 0;               // the unit id
  std::string army_name;              // text key of the unit name
  std::string army_desc;              // not read
  int32_t unit_type = 0;              // not read
  int32_t add_base_value = 0;         // not read
  int32_t add_value_increase = 0;     // not read
  int32_t add_base_cost = 0;          // not read
  int32_t add_cost_increase = 0;      // not read
  int32_t power_base_value = 0;       // not read
  int32_t power_value_increase = 0;   // not read
  int32_t power_base_cost = 0;        // not read
  int32_t power_cost_increase = 0;    // not read
  int32_t health_base_value = 0;      // not read
  int32_t health_value_increase = 0;  // not read
  int32_t health_base_cost = 0;       // not read
  int32_t health_cost_increase = 0;   // not read
  int32_t atkspd_base_value = 0;      // not read
  int32_t atkspd_value_increase = 0;  // not read
  int32_t atkspdbase_cost = 0;        // not read
  int32_t atkspd_cost_increase = 0;   // not read
  int32_t attack_type = 0;            // not read
  std::string prefab;                 // not read
  int32_t atk_range_factor = 0;       // not read
  int32_t move_speed = 0;             // not read
  std::string image;                  // sprite of the unit

  void Bind(TableColumns& c) {
    c("unit_idx", unit_idx)("army_name", army_name)("army_desc", army_desc)("unit_type", unit_type);
    c("add_base_value", add_base_value)("add_value_increase", add_value_increase);
    c("add_base_cost", add_base_cost)("add_cost_increase", add_cost_increase);
    c("power_base_value", power_base_value)("power_value_increase", power_value_increase);
    c("power_base_cost", power_base_cost)("power_cost_increase", power_cost_increase);
    c("health_base_value", health_base_value)("health_value_increase", health_value_increase);
    c("health_base_cost", health_base_cost)("health_cost_increase", health_cost_increase);
    c("atkspd_base_value", atkspd_base_value)("atkspd_value_increase", atkspd_value_increase);
    c("atkspdbase_cost", atkspdbase_cost)("atkspd_cost_increase", atkspd_cost_increase);
    c("attack_type", attack_type)("prefab", prefab)("atk_range_factor", atk_range_factor);
    c("move_speed", move_speed)("image", image);
  }
};

}  // namespace Quorvane
