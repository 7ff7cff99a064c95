#pragma once
// Grade weights of the ad supply roll, read in authored order.

#include "core/Table.h"
#include "data/tables/SupplyAdsRatioData.h"

namespace Quorvane {

class SupplyAdsRatio final : public Table<SupplyAdsRatioData, int32_t> {
 public:
  SupplyAdsRatio() : Table("idx") {}
};

}  // namespace Quorvane
