#pragma once
// The prices of the skill-card slots, by slot order.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/SlotInfoData.h"

namespace Quorvane {

class SlotInfo final : public Table<SlotInfoData, int32_t> {
 public:
  SlotInfo() : Table("slot_idx") {}
};

}  // namespace Quorvane
