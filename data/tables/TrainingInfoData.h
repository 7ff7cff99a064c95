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
    c("upgrade_idx", upgrade_idx, Range(1, 23))("base_value", base_value, Range(0, 100000));
    c("add_value", add_value, Range(0, 100000))("upgrade_type", upgrade_type, Range(1, 3))("desc_type", desc_type);
    c("desc", desc)("name", name)("icon", icon)("base_cost", base_cost, Range(0, 1000000));
    c("increase_cost", increase_cost, Range(0, 1000))("decrease_cost", decrease_cost, Range(0, 1000));
    c("max_level", max_level, Range(1, 1000))("order", order, Range(1, 100));
  }
};

}  // namespace Quorvane
