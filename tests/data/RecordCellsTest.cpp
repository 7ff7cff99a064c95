#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "data/CardData.h"
#include "data/EquipCardData.h"
#include "data/EquipWeaponData.h"
#include "data/FoodData.h"
#include "data/PiggyBankAdRewardData.h"
#include "data/PlayerUnitUpgradeData.h"
#include "data/UnitCardData.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"

namespace Quorvane {
namespace {

// Each record cell pairs a plain integer with an observable cell: it starts at the constructor's value,
// and every value written to the cell, from whoever writes it, lands in the plain integer.
struct CellCase {
  const char* name;
  // Makes the record with initial, and gives access to its cell and its plain integer.
  std::function<void(int32_t initial, std::function<void(engine::ReactiveProperty<int32_t>&, const int32_t&)>)> with;
  friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class RecordCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(RecordCells, ThePlainIntegerFollowsEveryValueOfTheCell) {
  GetParam().with(3, [](engine::ReactiveProperty<int32_t>& cell, const int32_t& plain) {
    EXPECT_EQ(plain, 3) << "the constructor's value";
    EXPECT_EQ(cell.Value(), 3);
    cell.SetValue(8);
    EXPECT_EQ(plain, 8);
    int seen = 0;
    auto watcher = cell.Subscribe([&](const int32_t& v) {
      seen = v;
      // A watcher writing the cell again while it is told: the plain integer ends at the newest value.
      if (v == 20) cell.SetValue(21);
    });
    cell.SetValue(20);
    EXPECT_EQ(plain, 21);
    EXPECT_EQ(seen, 21);
    cell.SetValue(-4);
    EXPECT_EQ(plain, -4);
  });
}

using Access = std::function<void(engine::ReactiveProperty<int32_t>&, const int32_t&)>;

INSTANTIATE_TEST_SUITE_P(Records, RecordCells,
                         ::testing::Values(CellCase{"CardDataLevel",
                                                    [](int32_t v, Access f) {
                                                      CardData r(v, 1, 0);
                                                      f(r.CardLevelProerty, r.CardLevel);
                                                    }},
                                           CellCase{"CardDataCount",
                                                    [](int32_t v, Access f) {
                                                      CardData r(1, 1, v);
                                                      f(r.CardCountProperty, r.CardCount);
                                                    }},
                                           CellCase{"EquipCardDataCard",
                                                    [](int32_t v, Access f) {
                                                      EquipCardData r(1, v);
                                                      f(r.CardIdxProperty, r.CardIdx);
                                                    }},
                                           CellCase{"UnitCardDataLevel",
                                                    [](int32_t v, Access f) {
                                                      ::UnitCardData r(1, v, 0);
                                                      f(r.LevelProperty, r.Level);
                                                    }},
                                           CellCase{"UnitCardDataCount",
                                                    [](int32_t v, Access f) {
                                                      ::UnitCardData r(1, 1, v);
                                                      f(r.CardCountProperty, r.CardCount);
                                                    }},
                                           CellCase{"PiggyBankGems",
                                                    [](int32_t v, Access f) {
                                                      PiggyBankAdRewardData r;
                                                      r.RewardValueProperty.SetValue(v);
                                                      f(r.RewardValueProperty, r.RewardValue);
                                                    }},
                                           CellCase{"PiggyBankLevel",
                                                    [](int32_t v, Access f) {
                                                      PiggyBankAdRewardData r;
                                                      r.LevelProperty.SetValue(v);
                                                      f(r.LevelProperty, r.Level);
                                                    }},
                                           CellCase{"PlayerUnitUpgradeLevel",
                                                    [](int32_t v, Access f) {
                                                      PlayerUnitUpgradeData r(v, 2);
                                                      f(r.LevelProperty, r.Level);
                                                    }},
                                           CellCase{"FoodLevel",
                                                    [](int32_t v, Access f) {
                                                      FoodData r(4, v);
                                                      f(r.FoodLevelReaciveProperty, r.FoodLevel);
                                                    }},
                                           CellCase{"EquipWeaponLevel",
                                                    [](int32_t v, Access f) {
                                                      EquipWeaponData r(1, v, 5);
                                                      f(r.LevelProperty, r.Level);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EquipWeaponData, APlacedPieceMayFireFromTheCurrentGameTime) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  for (int i = 0; i < 8; ++i) engine.StepFrame(0.25);
  EquipWeaponData piece(2, 1, 4);
  EXPECT_FLOAT_EQ(piece.NextFireTime, 2.0f);
  EXPECT_EQ(piece.EquipTileOrder, 4);
  EXPECT_FALSE(piece.IsReadyShoot);
}

}  // namespace
}  // namespace Quorvane
