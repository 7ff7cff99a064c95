#pragma once
// The roll weights of one weapon grade.

#include <cstdint>

#include "core/TableColumns.h"

namespace Quorvane {

struct WeaponGradeInfoData {
  int32_t grade = 0;       // the grade
  int32_t base_value = 0;  // base weight
  int32_t wave_value = 0;  // weight added per wave
  int32_t luck_value = 0;  // weight added per ten points of luck
  int32_t price = 0;       // not read

  void Bind(TableColumns& c) {
    c("grade", grade, Range(1, 3))("base_value", base_value, Range(0, 100000));
    c("wave_value", wave_value, Range(0, 100000))("luck_value", luck_value, Range(0, 100000))("price", price);
  }
};

}  // namespace Quorvane
