#pragma once
// The foods bought in the current run (memory only; a run's foods survive a restart only in the run
// snapshot). Buying a food again raises its level instead of adding a second entry.

#include <cstdint>
#include <memory>

#include "data/FoodData.h"
#include "engine/reactive/ReactiveCollection.h"

namespace Quorvane {

struct FoodDataGroup {
  // The food's level + 1, or a new food at level 1. The highest level is the wave shop's to check.
  void AddFoodData(int32_t foodidx);
  // The food of that id, or null.
  FoodData* FindFoodData(int32_t foodidx) const;

  engine::ReactiveCollection<std::shared_ptr<FoodData>> FoodDataList;
};

}  // namespace Quorvane
