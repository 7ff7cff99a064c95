/*
 * Loads the shop constants from Define and works out a food's buff from two sources: the run's
 * player data gives the level, the FoodInfo row the value.
 */
#include "battle/FoodSystem.h"

#include "data/IUserDataMode.h"
#include "data/Rows.h"
#include "data/tables/FoodInfoData.h"
#include "progression/DefineReader.h"

namespace Quorvane {

void FoodSystem::Create() {
  const DefineReader define;
  food_price = define.Int("food_price");
  food_reroll_increase = define.Int("food_reroll_increase");
  food_reroll_value = define.Int("food_reroll_value");
  food_appear_carriage = define.Int("food_appear_carriage");
  supply_appear_wave = define.Int("supply_appear_wave");
}

double FoodSystem::FindBuffValue(int32_t foodidx, bool ismulti) const {
  // The neutral result: multiplying by 1 or adding 0 changes nothing. ismulti affects only this
  // fallback; level 3 with value 10 gives 30 either way.
  const double none = ismulti ? 1.0 : 0.0;
  const IUserDataMode* mode = player_.Mode();
  const FoodData* food = mode != nullptr ? mode->FoodDataGroup().FindFoodData(foodidx) : nullptr;
  if (food == nullptr) return none;
  const FoodInfoData* row = Rows::Food(foodidx);
  if (row == nullptr) return none;
  // In 64 bits: a level and a value that are each in range cannot overflow their product.
  return static_cast<double>(static_cast<int64_t>(food->FoodLevel()) * row->value);
}

}  // namespace Quorvane
