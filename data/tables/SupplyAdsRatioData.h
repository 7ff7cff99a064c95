#pragma once
// The weight of one weapon grade in the ad supply roll.

#include <cstdint>

#include "core/TableColumns.h"

namespace Quorvane {

struct SupplyAdsRatioData {
  int32_t idx = 0;    // not read
  int32_t grade = 0;  // weapon grade
  int32_t ratio = 0;  // weight

  void Bind(TableColumns& c) { c("idx", idx)("grade", grade, Range(1, 3))("ratio", ratio, Range(0, 100000)); }
};

}  // namespace Quorvane
