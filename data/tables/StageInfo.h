#pragma once
// The stages, by stage number. The last row in authored order is the newest stage that can be unlocked.

#include "core/Table.h"
#include "data/tables/StageInfoData.h"

namespace Quorvane {

class StageInfo final : public Table<StageInfoData, int32_t> {
 public:
  StageInfo() : Table("stage") {}
};

}  // namespace Quorvane
