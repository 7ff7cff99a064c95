#pragma once
// A food bought in the current run and its level (a record cell: write the cell, the plain integer
// follows).

#include <cstdint>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace Quorvane {

class FoodData final {
 public:
  FoodData(int32_t foodidx, int32_t foodlevel) : FoodIdx(foodidx), FoodLevelReaciveProperty(foodlevel) {
    cell_ = FoodLevelReaciveProperty.Subscribe([this](const int32_t& v) { FoodLevel = v; });
  }
  FoodData(const FoodData&) = delete;
  FoodData& operator=(const FoodData&) = delete;

  int32_t FoodIdx = 0;  // FoodInfo id
  int32_t FoodLevel = 0;
  engine::ReactiveProperty<int32_t> FoodLevelReaciveProperty;

 private:
  engine::Subscription cell_;
};

}  // namespace Quorvane
