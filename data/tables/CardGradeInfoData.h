#pragma once
// One card grade. card_exp holds the copies needed for each next level and ends with an entry of 0 or
// less (-1 by convention), which marks the top level.

#include <cstdint>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct CardGradeInfoData {
  int32_t grade = 0;              // the grade
  int32_t ratio = 0;              // draw weight
  std::vector<int32_t> card_exp;  // copies needed per level, ended by -1

  void Bind(TableColumns& c) {
    c("grade", grade, Range(1, 100))("ratio", ratio, Range(0, 100000))("card_exp", card_exp, Range(-1, 100000));
  }
};

}  // namespace Quorvane
