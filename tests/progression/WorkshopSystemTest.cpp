/*
 * Checks the values, levels and prices of the workshop's upgrades and the total material spent on
 * them. Tests build the world from training rows, place bought records or unlocked tabs in the
 * player's data, and ask the system, which combines row and record. Initialize has to run before a
 * speed price is asked, because it takes speed_cost and its growth factor from Define. A missing
 * row, record or store gives a neutral value or a price of 0, and prices out of range are held at
 * a limit with a warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "data/WorkShopUnlockData.h"
#include "engine/log/Log.h"
#include "progression/WorkshopSystem.h"
#include "tests/progression/ProgressionTestSupport.h"

namespace Quorvane {
namespace {

using test::TrainingRow;

constexpr int kMax = std::numeric_limits<int>::max();

class WorkshopSystemTest : public test::CardWorkshopWorld {
 protected:
  // Appends a record directly, with no price, no cap and no search for an existing one, so call it
  // once per upgrade. Level 1 means not bought; level 2 is one purchase.
  void Buy(int upgrade, int level) { mode().WorkShopBuffList().emplace_back(upgrade, level); }
  std::string Price(int upgrade, int level) { return workshop->MineralCoast(upgrade, level).ToString(); }
};

// Rows for upgrades 1 to 23, all with base 1000 and add 50, so one purchase reads as (1000 + 50) /
// 1000 = 1.05.
std::string EveryUpgrade() {
  std::string rows;
  for (int id = 1; id <= 23; ++id) rows += TrainingRow(id, 1000, 50);
  return rows;
}

TEST_F(WorkshopSystemTest, ANewPlayerReadsEveryUpgradeAsNeutralAndHasTheFirstSlotOfEachTab) {
  Build("", EveryUpgrade());
  workshop->Initialize();
  // The callers' modes: 1, 2, 5, 6, 7, 8 and 17 as multipliers (19 too, on the stat sheet).
  const int multipliers[] = {1, 2, 5, 6, 7, 8, 17, 19};
  for (int id = 1; id <= 23; ++id) {
    const bool multi = std::find(std::begin(multipliers), std::end(multipliers), id) != std::end(multipliers);
    // Neutral depends on the mode the caller passes: 1.0 changes nothing in a product, 0.0 nothing
    // in a sum. The base of 1000 in the row is not read while there is no record.
    EXPECT_EQ(workshop->GetBuffValue(id, multi), multi ? 1.0 : 0.0) << "upgrade " << id;
    EXPECT_EQ(workshop->GetBuffValue(id, !multi), multi ? 0.0 : 1.0) << "upgrade " << id << " asked the other way";
  }
  const auto& unlocks = mode().WorkShopUnlockData();
  ASSERT_EQ(unlocks.size(), 3u);
  for (int tab = 1; tab <= 3; ++tab) {
    EXPECT_EQ(unlocks[tab - 1].UpgradeType, tab);
    EXPECT_EQ(unlocks[tab - 1].UnLockOrder, 1);
  }
  EXPECT_EQ(workshop->speed_cost(), 500);
  EXPECT_EQ(workshop->speed_cost_increase(), 2);
}

// A list that is not empty is left as it stands: the player has tab 2 at order 3 and Initialize
// does not fill in tabs 1 and 3.
TEST_F(WorkshopSystemTest, CreateKeepsTheUnlocksOfAPlayerWhoHasThem) {
  Build("", EveryUpgrade());
  mode().WorkShopUnlockData().emplace_back(2, 3);
  workshop->Initialize();
  ASSERT_EQ(mode().WorkShopUnlockData().size(), 1u);
  EXPECT_EQ(mode().WorkShopUnlockData()[0].UnLockOrder, 3);
}

// Every step is single precision, widened at the end: the expected values are that arithmetic.
TEST_F(WorkshopSystemTest, BoughtValuesAreSinglePrecision) {
  struct Case {
    int baseValue;
    int addValue;
    int level;
    double expected;
  };
  const Case cases[] = {
      {1050, 50, 2, 1.0999999046325684},  // one purchase: (base + add) / 1000, not 1.1
      {1050, 50, 3, 1.149999976158142},
      {1000, 30, 4, 1.090000033378601},
      {0, 290, 2, 0.28999999165534973},  // 0.29f
      {0, 7, 4, 0.021000001579523087},   // 3 * 0.007f, not 21 / 1000
      {1000, 250, 2, 1.25},
  };
  std::string rows;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Case i becomes upgrade i + 1, here and in the two loops below; the three must keep the same
    // numbering.
    rows += TrainingRow(static_cast<int>(i) + 1, cases[i].baseValue, cases[i].addValue);
  }
  Build("", rows);
  for (size_t i = 0; i < std::size(cases); ++i) Buy(static_cast<int>(i) + 1, cases[i].level);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(workshop->GetBuffValue(static_cast<int>(i) + 1, true), c.expected)
        << "base_value " << c.baseValue << ", add_value " << c.addValue << " at level " << c.level;
  }
}

TEST_F(WorkshopSystemTest, ARecordWithoutItsRowReadsNeutral) {
  Build("", TrainingRow(1, 1050, 50));
  Buy(40, 5);
  EXPECT_EQ(workshop->GetBuffValue(40, true), 1.0);
  EXPECT_EQ(workshop->GetBuffValue(40, false), 0.0);
  // The base of 1050 would give 1.05 if the row alone counted, so the 1.0 shows that a record is
  // required.
  EXPECT_EQ(workshop->GetBuffValue(1, true), 1.0) << "a row without a record is level 1 but not bought";
}

TEST_F(WorkshopSystemTest, DisplayValues) {
  struct Case {
    int id;
    int level;
    double expected;
  };
  Build("", TrainingRow(3, 0, 290) + TrainingRow(4, 0, 50) + TrainingRow(1, 0, 7) + TrainingRow(2, 1050, 50) +
                TrainingRow(23, 1000, 250));
  // Upgrade 23 adds a quarter step from level 2 on: (1000 + 250) / 1000 = 1.25 shows as 1.5, and
  // level 3 gives 1.5 + 0.25 = 1.75.
  const Case cases[] = {
      {3, 2, 28.999999165534973},    // 0.29f widened, then * 100: a percentage, nothing rounded here
      {4, 3, 10.000000149011612},    // 0.1f * 100
      {1, 4, 0.020999999716877937},  // (4 - 1) * 7 / 1000: divided after the product, unlike the bought value
      {2, 2, 1.0999999046325684},
      {23, 1, 1.0},  // the speed upgrade before its first level
      {23, 2, 1.5},  // a quarter step above its value once bought
      {23, 3, 1.75},
      {9, 2, 0.0},  // no row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(workshop->GetDisplayBuffValue(c.id, c.level), c.expected)
        << "upgrade " << c.id << " at level " << c.level;
  }
  Buy(1, 4);
  EXPECT_EQ(workshop->GetBuffValue(1, false), 0.021000001579523087) << "the bought value multiplies the step first";
}

TEST_F(WorkshopSystemTest, LevelUpCreatesTheRecordAtLevel2ThenRaisesIt) {
  Build("", EveryUpgrade());
  EXPECT_FALSE(workshop->FindWorkShopBuffData(5).has_value());
  workshop->LevelUpValue(5);
  ASSERT_TRUE(workshop->FindWorkShopBuffData(5).has_value());
  // A missing record counts as level 1, so the first purchase creates it at 2, not at 1.
  EXPECT_EQ(workshop->FindWorkShopBuffData(5)->Level, 2);
  EXPECT_EQ(workshop->GetBuffValue(5, true), static_cast<double>(1.05f)) << "(base + add) / 1000 after one purchase";
  workshop->LevelUpValue(5);
  EXPECT_EQ(workshop->FindWorkShopBuffData(5)->Level, 3);
  // The second purchase raised the record in place; a second record would make the size 2.
  EXPECT_EQ(mode().WorkShopBuffList().size(), 1u);

  // The record already sits at the largest int, where one more increment would overflow, so
  // LevelUpValue has to leave it alone and log a warning.
  Buy(6, kMax);
  engine::LogCapture log;
  workshop->LevelUpValue(6);
  EXPECT_EQ(workshop->FindWorkShopBuffData(6)->Level, kMax) << "the level never wraps";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "upgrade 6 is already at level"));
}

TEST_F(WorkshopSystemTest, PricesGrowWithTheLevel) {
  // Upgrade 1: base_cost 10, increase_cost 18, decrease_cost 10; upgrade 2 prices below 1 truncate to 0.
  Build("", TrainingRow(1, 1000, 50, 10, 18, 10) + TrainingRow(2, 0, 10, 1, 11, 1) + TrainingRow(23, 1000, 250));
  workshop->Initialize();  // speed_cost 500, speed_cost_increase 2
  struct Case {
    int id;
    int level;
    const char* price;
  };
  // Upgrade 23 costs speed_cost * increase^(level - 1), so level 5 is 500 * 2^4 = 8000. The others
  // cost (level + 1)^2 * base_cost * decrease_cost * (increase_cost - 10) / 80: upgrade 1 at level
  // 19 is 400 * 10 * 10 * 8 / 80 = 4000.
  const Case cases[] = {
      {23, 1, "500"},                                                  // speed_cost
      {23, 2, "1000"}, {23, 3, "2000"},                                // speed_cost * increase^2
      {23, 5, "8000"}, {1, 1, "40"},                                   // 4 * 10 * 10 * 8 / 80
      {1, 2, "90"},    {1, 3, "160"},   {1, 19, "4000"}, {2, 1, "0"},  // 4 / 80, toward zero
      {2, 7, "0"},                                                     // 64 / 80
      {2, 8, "1"},                                                     // 81 / 80
      {9, 1, "0"},                                                     // no row
  };
  for (const Case& c : cases) EXPECT_EQ(Price(c.id, c.level), c.price) << "upgrade " << c.id << " at level " << c.level;
}

// A price past the 32-bit range is held at its limit and reported; no price is ever negative.
TEST_F(WorkshopSystemTest, PricesOutOfRangeAreHeldAndReported) {
  Build("", TrainingRow(23, 1000, 250) + TrainingRow(1, 1000, 50, 1000, 1010, 1000) + TrainingRow(2, 0, 10, 10, 5, 10));
  struct Case {
    const char* what;
    int speedCost;
    int speedIncrease;
    int id;
    int level;
    const char* price;
    const char* warning;
  };
  // The limit applies before the division by 80. Upgrade 1 at level 99 has the product 100^2 *
  // 1000 * 1000 * 1000 = 10^13, which is held at 2147483647 and then divided, giving 26843545.
  // Upgrade 2 has the factor 5 - 10 = -5, so its price would be negative and becomes 0.
  const Case cases[] = {
      {"growth past float range is infinite", 500, 10, 23, 40, "2147483647", "growth 10^39"},
      {"growth of 2^31 leaves the 32-bit range", 500, 2, 23, 32, "2147483647", "growth 2^31"},
      {"price of 500 * 2^24 leaves the 32-bit range", 500, 2, 23, 25, "2147483647", "8388608000"},
      {"a negative growth factor", 500, -2, 23, 2, "0", "negative"},
      {"a negative speed_cost", -500, 2, 23, 1, "0", "negative"},
      {"the 32-bit product of an upgrade overflows", 500, 2, 1, 99, "26843545", "10000000000000"},
      {"increase_cost below 10", 500, 2, 2, 1, "0", "negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDefine("speed_cost", c.speedCost);
    SetDefine("speed_cost_increase", c.speedIncrease);
    // Runs again for each case, since a changed Define value reaches the prices only through
    // Initialize.
    workshop->Initialize();
    // Opened after Initialize, so the warning looked for can only come from the price itself.
    engine::LogCapture log;
    EXPECT_EQ(Price(c.id, c.level), c.price);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
  }
}

TEST_F(WorkshopSystemTest, MaterialSpentCountsBoughtLevelsAndUnlockedSlots) {
  Build("", TrainingRow(1, 1000, 50, 10, 18, 10) + TrainingRow(23, 1000, 250, 0, 30, 2, 5));
  workshop->Initialize();
  // Only the training room opened: the first speed level is free.
  Buy(23, 2);
  EXPECT_EQ(workshop->WorkShopMaterialConsumption().ToString(), "0");
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* total;
  };
  // The acts pile up, and each total includes those before it. Upgrade 1 adds its prices at levels
  // 1 to 3; the speed upgrade adds levels 2 and 3, with level 1 left out as free. The tab at order
  // 2 then adds 5000 and the one at order 3 adds 20000. Index 0 is the speed record because it was
  // bought first.
  const Step steps[] = {
      {"upgrade 1 to level 4: 40 + 90 + 160", [&] { Buy(1, 4); }, "290"},
      {"speed to level 4: 1000 + 2000", [&] { mode().WorkShopBuffList()[0].Level = 4; }, "3290"},
      {"a tab at its first order costs nothing", [&] { mode().WorkShopUnlockData().emplace_back(1, 1); }, "3290"},
      {"a tab at order 2", [&] { mode().WorkShopUnlockData().emplace_back(2, 2); }, "8290"},
      {"a tab at order 3", [&] { mode().WorkShopUnlockData().emplace_back(3, 3); }, "28290"},
      {"a record without its row", [&] { Buy(40, 9); }, "28290"},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(workshop->WorkShopMaterialConsumption().ToString(), s.total) << s.what;
  }
}

TEST_F(WorkshopSystemTest, ADamagedLevelCountsOnlyUpToTheUpgradesHighestLevel) {
  // The last argument is the upgrade's highest level, 4, which bounds the sum for the record
  // below.
  Build("", TrainingRow(1, 1000, 50, 10, 18, 10, 4));
  // Without that bound the sum would run through more than two billion levels; with it only 40 +
  // 90 + 160 is counted.
  Buy(1, kMax);
  engine::LogCapture log;
  EXPECT_EQ(workshop->WorkShopMaterialConsumption().ToString(), "290") << "levels 1 to 3 of a 4-level upgrade";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "above its highest level 4"));
}

TEST(WorkshopSystemWithoutTheGameTest, AnswersNeutralValuesAndFreePrices) {
  RootServices::Get().Reset();
  GameRoot::ResetProcessState();
  engine::Engine engine;  // no tables, no root
  engine::LogCapture log;
  WorkshopSystem workshop;
  // Has no list to write to, so it must return without creating a record; the calls after it still
  // get answers they can use.
  workshop.LevelUpValue(1);
  EXPECT_EQ(workshop.GetBuffValue(1, true), 1.0);
  EXPECT_EQ(workshop.GetBuffValue(3, false), 0.0);
  EXPECT_EQ(workshop.MineralCoast(1, 1).ToString(), "0");
  EXPECT_EQ(workshop.WorkShopMaterialConsumption().ToString(), "0");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "there is no player-data store"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the TrainingInfo table is not loaded"));
}

}  // namespace
}  // namespace Quorvane
