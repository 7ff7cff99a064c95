#pragma once
// How the reward screen shows one reward.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct JourneyRewardInfoData {
  int32_t reward_type_1 = 0;  // the reward type; not read (the key's first part)
  int32_t reward_idx_1 = 0;   // the reward id; not read (the key's second part)
  std::string name;           // text key of the reward name
  std::string icon;           // sprite of the reward

  void Bind(TableColumns& c) {
    c("reward_type_1", reward_type_1)("reward_idx_1", reward_idx_1)("name", name)("icon", icon);
  }
};

}  // namespace Quorvane
