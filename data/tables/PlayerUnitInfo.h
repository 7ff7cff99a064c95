#pragma once
// The units a unit card can bring, by unit id, in the order the unit-card pages offer them.

#include <cstdint>

#include "core/Table.h"
#include "data/tables/PlayerUnitInfoData.h"

namespace Quorvane {

class PlayerUnitInfo final : public Table<PlayerUnitInfoData, int32_t> {
 public:
  PlayerUnitInfo() : Table("unit_idx") {}
};

}  // namespace Quorvane
