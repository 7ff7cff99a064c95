#pragma once
// The foods bought in the current run (memory only; a run's foods survive a restart only in the run
// snapshot).

#include <memory>

#include "data/FoodData.h"
#include "engine/reactive/ReactiveCollection.h"

namespace Quorvane {

struct FoodDataGroup {
  engine::ReactiveCollection<std::shared_ptr<FoodData>> FoodDataList;
};

}  // namespace Quorvane
