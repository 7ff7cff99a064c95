#pragma once
// One training-room upgrade.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct TrainingInfoData {
  int32_t upgrade_idx = 0;    // the upgrade id
  int32_t base_value = 0;     // value at level 1, thousandths
  int32_t add_value = 0;      // value added per level, thousandths
  int32_t upgrade_type = 0;   // the tab that lists it: 1 attack, 2 defence, 3 utility
  std::string desc_type;      // how the value is shown
  std::string desc;           // not read
  std::string name;           // text key of the name
  std::string icon;           // sprite of the upgrade
  int32_t base_cost = 0;      // price factor
  int32_t increase_cost = 0;  // price factor; the price grows with increase_cost - 10
  int32_t decrease_cost = 0;  // price factor
  int32_t max_level = 0;      // highest level
  int32_t order = 0;          // the tab's unlock order from which it is listed

  void Bind(TableColumns& c) {
    c("upgrade_idx", upgrade_idx)("base_value", base_value)("add_value", add_value);
    c("upgrade_type", upgrade_type)("desc_type", desc_type)("desc", desc)("name", name)("icon", icon);
    c("base_cost", base_cost)("increase_cost", increase_cost)("decrease_cost", decrease_cost);
    c("max_level", max_level)("order", order);
  }
};

}  // namespace Quorvane
