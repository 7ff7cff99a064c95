#pragma once
// The start buffs offered before a run, by start-buff id (1 slower enemies, 2 weaker enemies, 3 double
// money, 4 a stronger start weapon).

#include "core/Table.h"
#include "data/tables/StartAdsInfoData.h"

namespace Quorvane {

class StartAdsInfo final : public Table<StartAdsInfoData, int32_t> {
 public:
  StartAdsInfo() : Table("idx") {}
};

}  // namespace Quorvane
