/*
 * Keeps one entry per food id through a linear search, so a repeat purchase changes only the level
 * cell and a first purchase changes the list.
 */
#include "data/FoodDataGroup.h"

namespace Quorvane {

void FoodDataGroup::AddFoodData(int32_t foodidx) {
  if (FoodData* food = FindFoodData(foodidx)) {
    food->FoodLevelReaciveProperty.SetValue(food->FoodLevel() + 1);
    return;
  }
  FoodDataList.Add(std::make_shared<FoodData>(foodidx, 1));
}

FoodData* FoodDataGroup::FindFoodData(int32_t foodidx) const {
  for (const auto& food : FoodDataList) {
    if (food->FoodIdx == foodidx) return food.get();
  }
  return nullptr;
}

}  // namespace Quorvane
