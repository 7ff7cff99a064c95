/*
 * Checks that the saved-data records give the same value through their observable cell and their
 * plain read, and how two of them behave beyond that. One parameterized test runs the same writes
 * on the cell of every listed record, which each case builds and hands over through a callback.
 * Separate tests cover the first fire time of a placed weapon and the filling of the piggy bank,
 * which needs the BankInfo table and so an engine that has loaded it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "core/Tables.h"
#include "data/CardData.h"
#include "data/EquipCardData.h"
#include "data/EquipWeaponData.h"
#include "data/FoodData.h"
#include "data/PiggyBankAdRewardData.h"
#include "data/PlayerUnitUpgradeData.h"
#include "data/UnitCardData.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

// Each record cell is one value: the observable cell holds it and the plain read gives it. It starts at
// the constructor's value, and every value written to the cell, from whoever writes it, is what the plain
// read gives from then on, also to a watcher of the cell while it is being told.
using Plain = std::function<int32_t()>;
using Access = std::function<void(engine::ReactiveProperty<int32_t>&, const Plain&)>;

// The record is a local of the with function, which calls the Access callback while the record is
// alive. The cell reference and the plain read are therefore good only inside that callback and
// must not be kept.
struct CellCase {
  const char* name;
  // Makes the record with initial, and gives access to its cell and its plain read.
  std::function<void(int32_t initial, Access)> with;
  friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class RecordCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(RecordCells, ThePlainReadGivesEveryValueOfTheCell) {
  GetParam().with(3, [](engine::ReactiveProperty<int32_t>& cell, const Plain& plain) {
    EXPECT_EQ(plain(), 3) << "the constructor's value";
    EXPECT_EQ(cell.Value(), 3);
    cell.SetValue(8);
    EXPECT_EQ(plain(), 8);
    int seen = 0;
    int readInWatcher = 0;
    // Subscribing calls the watcher at once with the current value, which is why readInWatcher is
    // 8 before any further write.
    auto watcher = cell.Subscribe([&](const int32_t& v) {
      seen = v;
      readInWatcher = plain();
      // A watcher writing the cell again while it is told: the plain read ends at the newest value.
      if (v == 20) cell.SetValue(21);
    });
    EXPECT_EQ(readInWatcher, 8) << "a new watcher reads the current value";
    // The watcher is told 20 and writes 21, which tells it again before the first call has ended.
    // The inner call sets both locals to 21 and writes nothing more, because its value is not 20;
    // without that condition the calls would never end.
    cell.SetValue(20);
    EXPECT_EQ(plain(), 21);
    EXPECT_EQ(seen, 21);
    EXPECT_EQ(readInWatcher, 21);
    // The cell takes a negative value as it is; any limit has to come from the code that writes
    // it.
    cell.SetValue(-4);
    EXPECT_EQ(plain(), -4);
  });
}

// Each constructor case puts v in the place that feeds the cell under test and other numbers in
// the rest, such as CardData(v, 1, 0) for the level and CardData(1, 1, v) for the count. None of
// those numbers is 3, the initial value the test passes, so a cell fed from the wrong argument
// fails the first check.
INSTANTIATE_TEST_SUITE_P(Records, RecordCells,
                         ::testing::Values(CellCase{"CardDataLevel",
                                                    [](int32_t v, Access f) {
                                                      CardData r(v, 1, 0);
                                                      f(r.CardLevelProerty, [&] { return r.CardLevel(); });
                                                    }},
                                           CellCase{"CardDataCount",
                                                    [](int32_t v, Access f) {
                                                      CardData r(1, 1, v);
                                                      f(r.CardCountProperty, [&] { return r.CardCount(); });
                                                    }},
                                           CellCase{"EquipCardDataCard",
                                                    [](int32_t v, Access f) {
                                                      EquipCardData r(1, v);
                                                      f(r.CardIdxProperty, [&] { return r.CardIdx(); });
                                                    }},
                                           CellCase{"UnitCardDataLevel",
                                                    [](int32_t v, Access f) {
                                                      ::UnitCardData r(1, v, 0);
                                                      f(r.LevelProperty, [&] { return r.Level(); });
                                                    }},
                                           CellCase{"UnitCardDataCount",
                                                    [](int32_t v, Access f) {
                                                      ::UnitCardData r(1, 1, v);
                                                      f(r.CardCountProperty, [&] { return r.CardCount(); });
                                                    }},
                                           CellCase{"PiggyBankGems",
                                                    [](int32_t v, Access f) {
                                                      PiggyBankAdRewardData r;
                                                      // This record is built without arguments, so the
                                                      // initial value goes in through the cell. The first
                                                      // check then covers that write and not a
                                                      // constructor.
                                                      r.RewardValueProperty.SetValue(v);
                                                      f(r.RewardValueProperty, [&] { return r.RewardValue(); });
                                                    }},
                                           CellCase{"PiggyBankLevel",
                                                    [](int32_t v, Access f) {
                                                      PiggyBankAdRewardData r;
                                                      r.LevelProperty.SetValue(v);
                                                      f(r.LevelProperty, [&] { return r.Level(); });
                                                    }},
                                           CellCase{"PlayerUnitUpgradeLevel",
                                                    [](int32_t v, Access f) {
                                                      PlayerUnitUpgradeData r(v, 2);
                                                      f(r.LevelProperty, [&] { return r.Level(); });
                                                    }},
                                           CellCase{"FoodLevel",
                                                    [](int32_t v, Access f) {
                                                      FoodData r(4, v);
                                                      f(r.FoodLevelReaciveProperty, [&] { return r.FoodLevel(); });
                                                    }},
                                           CellCase{"EquipWeaponLevel",
                                                    [](int32_t v, Access f) {
                                                      EquipWeaponData r(1, v, 5);
                                                      f(r.LevelProperty, [&] { return r.Level(); });
                                                    }}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(EquipWeaponData, APlacedPieceMayFireFromTheCurrentGameTime) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  // Eight steps of 0.25 seconds bring the game time to 2.0, and 0.25 is exact in binary, so no
  // rounding builds up. The new piece must take that time as its NextFireTime, not 0 and not a
  // later one.
  for (int i = 0; i < 8; ++i) engine.StepFrame(0.25);
  EquipWeaponData piece(2, 1, 4);
  EXPECT_FLOAT_EQ(piece.NextFireTime, 2.0f);
  EXPECT_EQ(piece.EquipTileOrder, 4);
  EXPECT_FALSE(piece.IsReadyShoot);
}

TEST(PiggyBankAdRewardData, AddGemCountFillsTheBankUpToItsLevelsMaximum) {
  struct Case {
    const char* name;
    int32_t level;
    int32_t before;
    int32_t add;
    int32_t after;
  };
  // The maximum is 300 at level 1 and 600 at level 2. From 250, adding 80 would make 330 and is
  // cut to 300, but a bank already at 450 is not cut back. Adding the largest int32_t to 10 would
  // overflow in 32 bits, so the sum must not be formed that way; the result is 600. Level 3 has no
  // row and leaves the bank unchanged.
  const Case cases[] = {
      {"below the maximum", 1, 100, 50, 150},
      {"reaching the maximum", 1, 250, 50, 300},
      {"past the maximum is capped", 1, 250, 80, 300},
      {"a full bank takes nothing", 1, 300, 10, 300},
      {"an over-full bank keeps what it holds", 1, 450, 10, 450},
      {"the level's own maximum", 2, 450, 100, 550},
      {"a huge amount does not wrap", 2, 10, std::numeric_limits<int32_t>::max(), 600},
      {"nothing added", 1, 100, 0, 100},
      {"a negative amount takes nothing away", 1, 100, -40, 100},
      {"a level without a row", 3, 100, 50, 100},
  };
  {
    test::TableFolder folder;
    // BankInfo is the only table written; the shipped files are not copied, so these maxima do not
    // change with the game's data.
    folder.Write("BankInfo", "bank_level,gem_max,product_id,idx\n1,300,bank_1,1\n2,600,bank_2,2\n");
    engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
    folder.Load(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    for (const Case& c : cases) {
      // A new bank for every case keeps the gems of one case out of the next.
      PiggyBankAdRewardData bank;
      bank.LevelProperty.SetValue(c.level);
      bank.RewardValueProperty.SetValue(c.before);
      bank.AddGemCount(c.add);
      EXPECT_EQ(bank.RewardValue(), c.after) << c.name;
      EXPECT_EQ(bank.RewardValueProperty.Value(), c.after) << c.name;
    }
  }

  // The block above ended the engine, and the global tables with it. The rest depends on that, so
  // the test stops here if an instance is still set.
  ASSERT_EQ(Tables::Instance(), nullptr) << "the tables went with their engine";
  engine::LogCapture log;
  PiggyBankAdRewardData bank;
  bank.AddGemCount(5);
  // A new bank starts empty, so 0 shows that the 5 gems were not added. The missing table leads to
  // a warning and not to a crash.
  EXPECT_EQ(bank.RewardValue(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no BankInfo row")) << "without the table nothing is added";
}

}  // namespace
}  // namespace Quorvane
