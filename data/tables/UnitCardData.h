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

  void Bind(TableColumns& c) { c("level", level)("cost_card", cost_card)("cost_gas", cost_gas); }
};

}  // namespace Quorvane
