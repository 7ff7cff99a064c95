#pragma once
// What the next level of a unit card costs. It shares its short name with the owned-card record, which
// lives in the global namespace.

#include <cstdint>

#include "core/TableColumns.h"

namespace Quorvane {

struct UnitCardData {
  int32_t level = 0;      // the level
  int32_t cost_card = 0;  // copies needed for the next level; -1 at the top level
  int32_t cost_gas = 0;   // candy price of the next level

  void Bind(TableColumns& c) {
    c("level", level, Range(1, 1000))("cost_card", cost_card, Range(-1, 100000))("cost_gas", cost_gas,
                                                                                 Range(0, 10000000));
  }
};

}  // namespace Quorvane
