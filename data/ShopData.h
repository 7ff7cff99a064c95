#pragma once
// The shop's timers and claim counts, global to the player (not per play mode).

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/time/DateTime.h"

namespace Quorvane {

struct ShopData {
  int32_t FreeGemCnt = 1;                                 // free-gem claims left
  engine::DateTime FreeGemResetTime;                      // when the free-gem timer started; default: none runs
  engine::ReactiveProperty<bool> FreeGemProperty{false};  // not used
  engine::ReactiveProperty<int32_t> AdGemCount{2};        // ad-gem claims left
};

}  // namespace Quorvane
