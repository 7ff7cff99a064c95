#pragma once
// The foods of the wave shop, by food id.

#include "core/Table.h"
#include "data/tables/FoodInfoData.h"

namespace Quorvane {

class FoodInfo final : public Table<FoodInfoData, int32_t> {
 public:
  FoodInfo() : Table("idx") {}
};

}  // namespace Quorvane
