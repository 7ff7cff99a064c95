#pragma once
// The buff a unit card gives from one level on.

#include <cstdint>
#include <string>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct UnitPromotionData {
  int32_t unit_idx = 0;                  // the unit id
  int32_t level = 0;                     // card level from which the buff applies
  int32_t skill_idx = 0;                 // not read
  int32_t power_grade_value = 0;         // not read
  int32_t hp_grade_value = 0;            // not read
  int32_t enforce_idx = 0;               // the buff id given
  int32_t enforce_value = 0;             // the buff's value, hundredths
  int32_t promotiongrade = 0;            // not read
  std::string prefab;                    // not read
  std::string image;                     // sprite of the unit
  std::vector<std::string> skill_image;  // not read
  std::string desc;                      // not read

  void Bind(TableColumns& c) {
    c("unit_idx", unit_idx, AtLeast(1))("level", level, Range(1, 1000))("skill_idx", skill_idx);
    c("power_grade_value", power_grade_value)("hp_grade_value", hp_grade_value);
    c("enforce_idx", enforce_idx, Range(1, 23))("enforce_value", enforce_value, Range(0, 100000));
    c("promotiongrade", promotiongrade)("prefab", prefab)("image", image)("skill_image", skill_image);
    c("desc", desc);
  }
};

}  // namespace Quorvane
