#pragma once
// The tiles of one board size, by tile order.

#include <cstdint>
#include <vector>

#include "core/TableColumns.h"

namespace Quorvane {

struct BagSlotInfoData {
  int32_t bag_slot = 0;                // the tile count (not read)
  std::vector<int32_t> openslotorder;  // tiles open from the start
  std::vector<int32_t> adopenslot;     // tiles a rewarded ad can open

  void Bind(TableColumns& c) {
    c("bag_slot", bag_slot, Range(1, 16))("openslotorder", openslotorder, Range(1, 16));
    c("adopenslot", adopenslot, Range(1, 16));
  }
};

}  // namespace Quorvane
