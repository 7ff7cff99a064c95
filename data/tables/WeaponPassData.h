#pragma once
// One weapon-pass reward and the spent material that unlocks it. Past the last row the last reward
// repeats, its threshold multiplied by the number of repeats plus one.

#include <cstdint>

#include "core/TableColumns.h"

namespace Quorvane {

struct WeaponPassData {
  int32_t idx = 0;           // the order; the last row is the last distinct reward
  int32_t reward_type = 0;   // reward type
  int32_t reward_idx = 0;    // reward id
  int32_t reward_value = 0;  // reward amount
  int32_t caps = 0;          // material spent in the training room that unlocks it

  void Bind(TableColumns& c) {
    c("idx", idx, AtLeast(1))("reward_type", reward_type, Range(1, 10))("reward_idx", reward_idx, Range(0, 100));
    c("reward_value", reward_value, Range(0, 10000000))("caps", caps, Range(1, 100000000));
  }
};

}  // namespace Quorvane
