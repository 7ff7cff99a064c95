#pragma once
// One journey milestone: the stage that unlocks it and its free and premium rewards.

#include <cstdint>

#include "core/TableColumns.h"

namespace Quorvane {

struct JourneyInfoData {
  int32_t idx = 0;               // the milestone id, kept in the claimed lists
  int32_t stage = 0;             // newest stage needed to claim it
  int32_t modetype = 0;          // the page mode listing it: 1 normal, 2 hard
  int32_t reward_type_1 = 0;     // free-track reward type
  int32_t reward_idx_1 = 0;      // free-track reward id
  int32_t reward_value_1 = 0;    // free-track reward amount
  int32_t reward1_ad_check = 0;  // 1: the free reward is claimed after a rewarded ad
  int32_t reward_type_2 = 0;     // premium-track reward type
  int32_t reward_idx_2 = 0;      // premium-track reward id
  int32_t reward_value_2 = 0;    // premium-track reward amount

  void Bind(TableColumns& c) {
    c("idx", idx, AtLeast(1))("stage", stage, Range(1, 9999))("modetype", modetype, Range(1, 2));
    c("reward_type_1", reward_type_1, Range(1, 10))("reward_idx_1", reward_idx_1, Range(0, 100));
    c("reward_value_1", reward_value_1, Range(0, 1000000))("reward1_ad_check", reward1_ad_check, Range(0, 1));
    c("reward_type_2", reward_type_2, Range(1, 10))("reward_idx_2", reward_idx_2, Range(0, 100));
    c("reward_value_2", reward_value_2, Range(0, 1000000));
  }
};

}  // namespace Quorvane
