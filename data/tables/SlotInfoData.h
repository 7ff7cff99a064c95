#pragma once
// The gem price of opening one skill-card slot.

#include <cstdint>

#include "core/TableColumns.h"

namespace Quorvane {

struct SlotInfoData {
  int32_t slot_idx = 0;   // not read
  int32_t open_cost = 0;  // gem price of opening the slot

  void Bind(TableColumns& c) { c("slot_idx", slot_idx)("open_cost", open_cost, Range(0, 10000000)); }
};

}  // namespace Quorvane
