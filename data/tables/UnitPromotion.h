#pragma once
// The buffs of the units by card level, keyed by (unit id, level).

#include <cstdint>

#include "core/Table.h"
#include "data/tables/UnitPromotionData.h"

namespace Quorvane {

class UnitPromotion final : public Table<UnitPromotionData, IntPair> {
 public:
  UnitPromotion() : Table("unit_idx", "level") {}
};

}  // namespace Quorvane
