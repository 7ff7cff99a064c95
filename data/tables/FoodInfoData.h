#pragma once
// One food of the wave shop.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct FoodInfoData {
  int32_t idx = 0;          // the food id
  int32_t grade = 0;        // 1 or 2; the price is food_price times the grade
  int32_t max_lv = 0;       // highest level it can be bought to in a run
  std::string image;        // sprite of the food
  std::string format;       // format of its value in the run's food list
  int32_t value = 0;        // effect per level
  std::string name;         // text key of the name
  std::string description;  // text key of the wave-shop description
  std::string desc_state;   // text key of the run's food list entry

  void Bind(TableColumns& c) {
    c("idx", idx, Range(1, 15))("grade", grade, Range(1, 2))("max_lv", max_lv, Range(1, 100))("image", image);
    c("format", format)("value", value, Range(0, 1000))("name", name)("description", description);
    c("desc_state", desc_state);
  }
};

}  // namespace Quorvane
