// The run's wave-shop foods: the buff of a bought food and the wave shop's constants.

#include <gtest/gtest.h>

#include "battle/FoodSystem.h"
#include "core/Define.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

using test::BattleSystemsWorld;

// Each AddFoodData call raises that food's level by one, and the buff is level times table value:
// food 1 reads 1 x 10 = 10, then 2 x 10 = 20. The flag matters here where there is nothing to
// multiply: it picks the neutral answer, 0 for a sum and 1 for a product.
TEST_F(BattleSystemsWorld, AFoodBuffIsItsLevelTimesItsValue) {
  FoodSystem* foods = System<FoodSystem>();
  ASSERT_NE(foods, nullptr);
  FoodDataGroup& bought = mode().FoodDataGroup();
  // Shipped FoodInfo: food 1 has value 10, food 13 value 30.
  EXPECT_EQ(foods->FindBuffValue(1, false), 0.0) << "an unbought food adds nothing to the stat block";
  EXPECT_EQ(foods->FindBuffValue(1, true), 1.0) << "an unbought food is a neutral multiplier";
  bought.AddFoodData(1);
  EXPECT_EQ(foods->FindBuffValue(1, false), 10.0);
  bought.AddFoodData(1);
  EXPECT_EQ(foods->FindBuffValue(1, true), 20.0) << "bought twice: level 2";
  bought.AddFoodData(13);
  EXPECT_EQ(foods->FindBuffValue(13, false), 30.0);
  // Food 77 now has a level but no value to multiply it by, so both forms must fall back to the
  // same neutral answers as an unbought food.
  bought.AddFoodData(77);  // no FoodInfo row
  EXPECT_EQ(foods->FindBuffValue(77, false), 0.0);
  EXPECT_EQ(foods->FindBuffValue(77, true), 1.0);
}

TEST_F(BattleSystemsWorld, TheFoodSystemHoldsTheWaveShopConstants) {
  FoodSystem* foods = System<FoodSystem>();
  // Create comes before the comparisons because they check what it leaves in the fields. The
  // expected side is read from the table by key, so retuning a shipped constant does not break the
  // test.
  foods->Create();
  const Define* define = Tables::Instance()->GetTable<Define>();
  EXPECT_EQ(foods->food_price, define->GetValue("food_price"));
  EXPECT_EQ(foods->food_reroll_value, define->GetValue("food_reroll_value"));
  EXPECT_EQ(foods->food_reroll_increase, define->GetValue("food_reroll_increase"));
  EXPECT_EQ(foods->food_appear_carriage, define->GetValue("food_appear_carriage"));
  EXPECT_EQ(foods->supply_appear_wave, define->GetValue("supply_appear_wave"));
}

}  // namespace
}  // namespace Quorvane
