#pragma once
// Every registration of the process back to nothing, with fresh neutral defaults: what a test world does
// before it builds its composition and after it ends.

#include "bag/BagServices.h"
#include "battle/BattleServices.h"
#include "core/GameRoot.h"
#include "core/RootServices.h"
#include "data/DataServices.h"
#include "progression/ProgressionServices.h"

namespace Quorvane::test {

inline void ResetGameProcess() {
  GameRoot::ResetProcessState();
  RootServices::Get().Reset();
  DataServices::Get().Reset();
  ProgressionServices::Get().Reset();
  BattleServices::Get().Reset();
  BagServices::Get().Reset();
}

}  // namespace Quorvane::test
