// The run's memory-only records: the pieces on the bag's board with their firing intervals, and the
// foods bought in the run.

#include <gtest/gtest.h>

#include <ostream>

#include "data/BagData.h"
#include "data/DataServices.h"
#include "data/FoodDataGroup.h"
#include "data/InGamePlayerData.h"
#include "data/UserDataMain.h"
#include "engine/log/Log.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Weapon 1 fires every 1.5 s at level 1 and has no level-3 row; weapon 2 has no interval at all.
class RunRecordsTest : public ::testing::Test {
 protected:
  RunRecordsTest() { folder.Write("WeaponInfo", "weapon_idx,level,cooltime\n1,1,150\n1,2,100\n2,1,0\n"); }
  void SetUp() override {
    DataServices::Get().Reset();
    folder.Load(engine);
    stats.AttackCoolTime = 100;
  }
  void TearDown() override { DataServices::Get().Reset(); }

  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  InGamePlayerData stats;
};

struct IntervalCase {
  const char* name;
  int32_t weapon;
  double divisor;
  double cardSpeed;      // multiplier of the skill-card speed buff
  double trainingSpeed;  // multiplier of the training-room speed upgrade
  double expected;
  bool warned;
  friend void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }
};

class FiringInterval : public RunRecordsTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(FiringInterval, ComesFromTheRowTheDivisorAndTheSpeedBuffs) {
  const IntervalCase& c = GetParam();
  stats.AttackCoolTime = c.divisor;
  test::FakeRunBuffs buffs;  // only the speed buff (id 2, multiplied) may be asked
  buffs.cards = {{{2, true}, c.cardSpeed}};
  buffs.training = {{{2, true}, c.trainingSpeed}};
  buffs.otherwise = -99.0;
  DataServices::Get().Register<IRunBuffs>(&buffs);
  LogCapture log;
  EquipWeaponData piece(c.weapon, 1, 4, &stats);
  EXPECT_DOUBLE_EQ(piece.CoolTime, c.expected);
  EXPECT_EQ(log.Contains(LogLevel::Warning, "not positive"), c.warned);
}

INSTANTIATE_TEST_SUITE_P(RunRecords, FiringInterval,
                         ::testing::Values(IntervalCase{"neutral", 1, 100, 1, 1, 1.5, false},
                                           IntervalCase{"a card of 1.25", 1, 100, 1.25, 1, 1.2, false},
                                           IntervalCase{"card and training", 1, 100, 1.25, 2, 0.6, false},
                                           IntervalCase{"a faster character", 1, 150, 1, 1, 1.0, false},
                                           IntervalCase{"a zero divisor counts as neutral", 1, 0, 1, 1, 1.5, true},
                                           IntervalCase{"zero buffs count as none", 1, 100, 0, 0, 1.5, false},
                                           IntervalCase{"a weapon without interval", 2, 100, 1, 1, 0.0, false}));

TEST_F(RunRecordsTest, ALevelWithoutARowKeepsTheIntervalItHad) {
  EquipWeaponData piece(1, 1, 4, &stats);
  piece.LevelProperty.SetValue(2);
  EXPECT_DOUBLE_EQ(piece.CoolTime, 1.0);
  piece.LevelProperty.SetValue(3);
  EXPECT_EQ(piece.Level(), 3);
  EXPECT_DOUBLE_EQ(piece.CoolTime, 1.0);
}

TEST_F(RunRecordsTest, RearmingCountsDownAndAZeroIntervalIsReadyAtOnce) {
  EquipWeaponData piece(1, 1, 4, &stats);
  piece.NextFireTime = 10.0f;
  piece.Rearm(9.25f);
  EXPECT_FLOAT_EQ(piece.AttackCoolTimeProperty.Value(), 0.5f);
  EXPECT_FALSE(piece.IsReadyShoot);
  piece.Rearm(10.0f);
  EXPECT_TRUE(piece.IsReadyShoot);

  EquipWeaponData instant(2, 1, 5, &stats);
  instant.NextFireTime = 3.0f;
  instant.Rearm(3.0f);
  EXPECT_FLOAT_EQ(instant.AttackCoolTimeProperty.Value(), 0.0f);
  EXPECT_TRUE(instant.IsReadyShoot);
}

TEST_F(RunRecordsTest, TheBoardKeysPiecesByTheirAnchorTile) {
  UserDataMain container;
  BagData& bag = container.BagData();
  bag.AddWeaponData(1, 1, 7);
  bag.AddWeaponData(1, 2, 7);
  bag.AddWeaponData(2, 1, 9);
  ASSERT_EQ(bag.EquipWeaponList.Count(), 3u);
  ASSERT_NE(bag.FindWeapon(7), nullptr);
  EXPECT_EQ(bag.FindWeapon(7)->Level(), 1);
  EXPECT_EQ(bag.FindWeapon(8), nullptr);

  // The container's own stat block divides the interval.
  container.InGamePlayerData().AttackCoolTime = 150;
  bag.FindWeapon(7)->LevelProperty.SetValue(2);
  EXPECT_DOUBLE_EQ(bag.FindWeapon(7)->CoolTime, 100 / 150.0);

  bag.RemoveWeaponData(8);
  EXPECT_EQ(bag.EquipWeaponList.Count(), 3u);
  bag.RemoveWeaponData(7);
  ASSERT_EQ(bag.EquipWeaponList.Count(), 2u);
  EXPECT_EQ(bag.FindWeapon(7)->Level(), 2);
  bag.RemoveWeaponData(7);
  EXPECT_EQ(bag.FindWeapon(7), nullptr);
  EXPECT_NE(bag.FindWeapon(9), nullptr);
}

TEST(FoodDataGroup, ASecondPurchaseRaisesTheLevelOfTheOneEntry) {
  FoodDataGroup foods;
  int levelChanges = 0;
  foods.AddFoodData(4);
  engine::Subscription watch =
      foods.FindFoodData(4)->FoodLevelReaciveProperty.Subscribe([&levelChanges](const int32_t&) { ++levelChanges; });
  foods.AddFoodData(6);
  foods.AddFoodData(4);
  ASSERT_EQ(foods.FoodDataList.Count(), 2u);
  EXPECT_EQ(foods.FindFoodData(4)->FoodLevel(), 2);
  EXPECT_EQ(foods.FindFoodData(6)->FoodLevel(), 1);
  EXPECT_EQ(levelChanges, 2);  // the first delivery and the raise
  EXPECT_EQ(foods.FindFoodData(5), nullptr);
}

}  // namespace
}  // namespace Quorvane
