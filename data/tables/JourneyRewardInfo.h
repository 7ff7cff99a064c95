#pragma once
// Name and icon of a content reward, keyed by (reward type, reward id).

#include <cstdint>

#include "core/Table.h"
#include "data/tables/JourneyRewardInfoData.h"

namespace Quorvane {

class JourneyRewardInfo final : public Table<JourneyRewardInfoData, IntPair> {
 public:
  JourneyRewardInfo() : Table("reward_type_1", "reward_idx_1") {}
};

}  // namespace Quorvane
