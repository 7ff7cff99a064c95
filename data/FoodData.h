#pragma once
// A food bought in the current run and its level (a record cell: it lives in FoodLevelReaciveProperty,
// the one to write, and FoodLevel() reads it).

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"

namespace Quorvane {

class FoodData final {
 public:
  FoodData(int32_t foodidx, int32_t foodlevel) : FoodIdx(foodidx), FoodLevelReaciveProperty(foodlevel) {}
  FoodData(const FoodData&) = delete;
  FoodData& operator=(const FoodData&) = delete;

  int32_t FoodLevel() const { return FoodLevelReaciveProperty.Value(); }

  int32_t FoodIdx = 0;  // FoodInfo id
  engine::ReactiveProperty<int32_t> FoodLevelReaciveProperty;
};

}  // namespace Quorvane
