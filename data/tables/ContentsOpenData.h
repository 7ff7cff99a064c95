#pragma once
// One content gate: the stage and best wave that open it, its popup texts and the popup's reward.

#include <cstdint>
#include <string>

#include "core/TableColumns.h"

namespace Quorvane {

struct ContentsOpenData {
  int32_t idx = 0;           // the gate; not read
  int32_t stage = 0;         // stage from which the content opens
  int32_t wave = 0;          // best wave needed on that stage
  std::string name;          // text key of the content name
  std::string desc;          // text key of the content description
  int32_t reward_idx = 0;    // currency id of the popup's reward; no reward when 0 or less
  int32_t reward_value = 0;  // amount of that reward

  void Bind(TableColumns& c) {
    c("idx", idx)("stage", stage, Range(1, 9999))("wave", wave, Range(0, 100))("name", name)("desc", desc);
    c("reward_idx", reward_idx, Range(0, 100))("reward_value", reward_value, Range(0, 1000000));
  }
};

}  // namespace Quorvane
