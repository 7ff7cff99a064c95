#pragma once
// Board layouts by number of tiles; every board size a player can reach needs a row.

#include "core/Table.h"
#include "data/tables/BagSlotInfoData.h"

namespace Quorvane {

class BagSlotInfo final : public Table<BagSlotInfoData, int32_t> {
 public:
  BagSlotInfo() : Table("bag_slot") {}
};

}  // namespace Quorvane
