// The run's stat block: composed from the character's row, the run's foods and the card and training
// buffs, and every food bought during the run applied once per purchase.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "data/DataServices.h"
#include "data/InGamePlayerData.h"
#include "data/UserDataMain.h"
#include "engine/log/Log.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Buffs = test::FakeRunBuffs::Values;  // (id, multi) -> value

constexpr const char* kCharHeader =
    "char_idx,hp,critical_percent,critical_dmg,luck,name,atk_range_factor,prefab,attack_cooltime_value,"
    "hp_heal_value,power_value\n";
constexpr const char* kFoodHeader = "idx,grade,max_lv,image,format,value,name,description,desc_state\n";

std::string FoodCsvLine(int idx, int value) {
  return std::to_string(idx) + std::string(",1,5,img,{0},") + std::to_string(value) + ",name,desc,state\n";
}

// Character 1 has every column set, 2 has every column 0, 3 only 100 health. Each food's value is its own
// (food 1 adds 10 power a level, food 4 10 % health, food 13 heals 20 % of the maximum).
class StatBlockTest : public ::testing::Test {
 protected:
  StatBlockTest() {
    folder.Write("PlayerCharInfo", std::string(kCharHeader) + "1,100,5,150,3,hero,120,p,125,150,110\n" +
                                       "2,0,0,0,0,zero,0,p,0,0,0\n3,100,0,0,0,plain,0,p,0,0,0\n");
    std::string foodTable = kFoodHeader;
    for (auto [idx, value] : std::vector<std::pair<int, int>>{
             {1, 10}, {2, 5}, {3, 20}, {4, 10}, {5, 7}, {6, 2}, {11, 30}, {12, 4}, {13, 20}, {14, 1}, {15, 12}}) {
      foodTable += FoodCsvLine(idx, value);
    }
    folder.Write("FoodInfo", foodTable);
    folder.Write("Define", "index,value\nplayer_attack_radious,450\n");
    folder.Write("WeaponInfo", "weapon_idx,level,cooltime\n1,1,150\n");
  }
  void SetUp() override {
    DataServices::Get().Reset();
    folder.Load(engine);
  }
  void TearDown() override { DataServices::Get().Reset(); }

  // The buffs answer from the maps, and the neutral value for anything else.
  void SetBuffs(Buffs cardValues, Buffs trainingValues) {
    buffs.cards = std::move(cardValues);
    buffs.training = std::move(trainingValues);
    DataServices::Get().Register<IRunBuffs>(&buffs);
  }

  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  test::FakeRunBuffs buffs;
  UserDataMain mode;
  InGamePlayerData& stats = mode.InGamePlayerData();
  FoodDataGroup& foods = mode.FoodDataGroup();
};

struct Expected {
  double startHp, power, critDamage, critPercent, luck, shield, lifeSteal, heal, evasion, reflection;
  int32_t smallShots;
  double regen, rangeBuff, coolDivisor, radius;
};

struct SetInfoCase {
  const char* name;
  int32_t character;
  std::vector<int32_t> foodsBought;  // before SetInfo, as a continued run adds them back
  Buffs cards, training;
  Expected want;
  friend void PrintTo(const SetInfoCase& c, std::ostream* os) { *os << c.name; }
};

class SetInfoComposes : public StatBlockTest, public ::testing::WithParamInterface<SetInfoCase> {};

TEST_P(SetInfoComposes, EveryStatFromTheRowFoodsCardsAndTraining) {
  const SetInfoCase& c = GetParam();
  SetBuffs(c.cards, c.training);
  for (int32_t food : c.foodsBought) foods.AddFoodData(food);
  stats.SetInfo(c.character);

  const Expected& w = c.want;
  EXPECT_EQ(stats.UnitIdx, c.character);
  EXPECT_DOUBLE_EQ(stats.StartHp.Value(), w.startHp);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), w.startHp) << "a run starts with full health";
  EXPECT_DOUBLE_EQ(stats.PowerValue, w.power);
  EXPECT_DOUBLE_EQ(stats.CriticalDamage, w.critDamage);
  EXPECT_DOUBLE_EQ(stats.CriticalPercent, w.critPercent);
  EXPECT_DOUBLE_EQ(stats.LuckValue, w.luck);
  EXPECT_DOUBLE_EQ(stats.ShieldGainValue, w.shield);
  EXPECT_DOUBLE_EQ(stats.LifeStealValue, w.lifeSteal);
  EXPECT_DOUBLE_EQ(stats.HealValue, w.heal);
  EXPECT_DOUBLE_EQ(stats.EvasionValue, w.evasion);
  EXPECT_DOUBLE_EQ(stats.ReflectionValue, w.reflection);
  EXPECT_EQ(stats.SmallWeaponAttackCount, w.smallShots);
  EXPECT_DOUBLE_EQ(stats.SecondHpRegen, w.regen);
  EXPECT_DOUBLE_EQ(stats.BaseRaidus, 4.5);
  EXPECT_DOUBLE_EQ(stats.AttackRangeBuff, w.rangeBuff);
  EXPECT_DOUBLE_EQ(stats.AttackCoolTime, w.coolDivisor);
  EXPECT_DOUBLE_EQ(stats.Raidus, w.radius);
}

INSTANTIATE_TEST_SUITE_P(
    StatBlock, SetInfoComposes,
    ::testing::Values(
        // Heal factor 150 / 100 in integer division is 1; the radius is 4.5 x 1.2.
        SetInfoCase{
            "the character alone", 1, {}, {}, {}, {100, 110, 150, 5, 3, 0, 0, 1, 0, 0, 0, 0, 1.2, 125, 4.5 * 1.2}},
        // Zero power, range and interval columns count as the neutral 100, 1 and 100.
        SetInfoCase{"a row of zeros", 2, {}, {}, {}, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 100, 4.5}},
        // Food 1 twice is level 2 (20 power); food 4 adds 10 % of 100 health.
        SetInfoCase{"foods of the run",
                    3,
                    {1, 1, 2, 3, 4, 5, 6, 11, 12, 14, 15},
                    {},
                    {},
                    {110, 120, 20, 5, 2, 7, 4, 0, 12, 30, 1, 0, 1, 100, 4.5}},
        // Critical values are percentages of the buffs, truncated for the chance; luck truncates each buff;
        // the health multiplier is the buffs' sum times hp / 100 (1.3 here); the radius multiplies both.
        SetInfoCase{"cards and training",
                    3,
                    {},
                    {{{3, false}, 0.1},
                     {{4, false}, 0.25},
                     {{11, false}, 1},
                     {{12, false}, 0.2},
                     {{15, false}, 1},
                     {{16, false}, 1},
                     {{22, false}, 1.9},
                     {{5, true}, 2}},
                    {{{3, false}, 0.055},
                     {{4, false}, 0.5},
                     {{11, false}, 2},
                     {{12, false}, 1.1},
                     {{15, false}, 3},
                     {{16, false}, 4},
                     {{22, false}, 2.7},
                     {{5, true}, 1.5}},
                    {130, 100, 75, 15, 3, 5, 4, 0, 0, 0, 0, 3, 1, 100, 13.5}}));

// A food bought while the run goes on: the stat block applies it at the purchase, exactly once.
struct PurchaseCase {
  const char* name;
  int32_t food;
  double curHpBefore;
  double startHpAfter, curHpAfter;    // after one purchase
  double secondStartHp, secondCurHp;  // after a second purchase of the same food
  friend void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }
};

class FoodPurchase : public StatBlockTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(FoodPurchase, AppliesOncePerPurchase) {
  const PurchaseCase& c = GetParam();
  stats.SetInfo(3);
  stats.CurHp.SetValue(c.curHpBefore);

  foods.AddFoodData(c.food);
  EXPECT_DOUBLE_EQ(stats.StartHp.Value(), c.startHpAfter);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), c.curHpAfter);

  foods.AddFoodData(c.food);
  ASSERT_EQ(foods.FoodDataList.Count(), 1u) << "a second purchase raises the level, it adds no entry";
  EXPECT_EQ(foods.FindFoodData(c.food)->FoodLevel(), 2);
  EXPECT_DOUBLE_EQ(stats.StartHp.Value(), c.secondStartHp);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), c.secondCurHp);
}

INSTANTIATE_TEST_SUITE_P(StatBlock, FoodPurchase,
                         ::testing::Values(
                             // Max health 100 -> 110 keeps the 80 and adds the food's 10; level 2: 120 and 90 + 20.
                             PurchaseCase{"max health", 4, 80, 110, 90, 120, 110},
                             // Each purchase heals 20 % of 100, never past the maximum.
                             PurchaseCase{"instant heal", 13, 10, 100, 30, 100, 50},
                             PurchaseCase{"instant heal at the cap", 13, 90, 100, 100, 100, 100},
                             PurchaseCase{"instant heal does not revive", 13, 0, 100, 0, 100, 0}));

TEST_F(StatBlockTest, ARecomputedStatFollowsTheFoodLevel) {
  stats.SetInfo(3);
  foods.AddFoodData(1);
  EXPECT_DOUBLE_EQ(stats.PowerValue, 110);
  foods.AddFoodData(1);
  EXPECT_DOUBLE_EQ(stats.PowerValue, 120);
  foods.AddFoodData(14);
  EXPECT_EQ(stats.SmallWeaponAttackCount, 1);
}

TEST_F(StatBlockTest, ASecondSetInfoReplacesTheFoodWatchInsteadOfAddingOne) {
  stats.SetInfo(3);
  stats.SetInfo(3);
  stats.CurHp.SetValue(10);
  foods.AddFoodData(13);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), 30);
  foods.AddFoodData(13);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), 50);
}

TEST_F(StatBlockTest, ANewRunAfterTheLobbyStartsWithoutTheLastRunsFoods) {
  stats.SetInfo(3);
  foods.AddFoodData(14);
  foods.AddFoodData(4);
  ASSERT_EQ(stats.SmallWeaponAttackCount, 1);
  foods.FoodDataList.Clear();
  stats.SetInfo(3);
  EXPECT_EQ(stats.SmallWeaponAttackCount, 0);
  EXPECT_DOUBLE_EQ(stats.StartHp.Value(), 100);
}

TEST_F(StatBlockTest, ACharacterWithoutARowChangesOnlyTheIdAndWatchesNoFoods) {
  LogCapture log;
  stats.SetInfo(99);
  EXPECT_EQ(stats.UnitIdx, 99);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "character 99"));
  EXPECT_DOUBLE_EQ(stats.PowerValue, 0);
  stats.CurHp.SetValue(10);
  stats.StartHp.SetValue(100);
  foods.AddFoodData(13);
  foods.AddFoodData(1);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), 10);
  EXPECT_DOUBLE_EQ(stats.PowerValue, 0);
}

TEST_F(StatBlockTest, AZeroRowGivesFiniteFiringIntervalsAndHeals) {
  stats.SetInfo(2);
  LogCapture log;
  mode.BagData().AddWeaponData(1, 1, 4);
  EXPECT_DOUBLE_EQ(mode.BagData().FindWeapon(4)->CoolTime, 1.5);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "not positive"));
  foods.AddFoodData(13);  // a heal of 20 % of no health at no health
  foods.AddFoodData(4);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), 0);
  EXPECT_DOUBLE_EQ(stats.StartHp.Value(), 0);
}

TEST_F(StatBlockTest, FoodsWithoutAStatChangeNothing) {
  stats.SetInfo(1);
  const double power = stats.PowerValue;
  const double hp = stats.CurHp.Value();
  foods.AddFoodData(7);
  stats.FoodPlayerValueConverter(0);
  EXPECT_DOUBLE_EQ(stats.PowerValue, power);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), hp);
}

// Without food 13's row the instant heal is skipped and reported.
class StatBlockWithoutHealRow : public StatBlockTest {
 protected:
  StatBlockWithoutHealRow() { folder.Csv("FoodInfo") = std::string(kFoodHeader) + FoodCsvLine(4, 10); }
};

TEST_F(StatBlockWithoutHealRow, TheInstantHealIsSkippedAndReported) {
  stats.SetInfo(3);
  stats.CurHp.SetValue(10);
  LogCapture log;
  foods.AddFoodData(13);
  EXPECT_DOUBLE_EQ(stats.CurHp.Value(), 10);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "instant-heal"));
}

}  // namespace
}  // namespace Quorvane
