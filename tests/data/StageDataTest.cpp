#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/Tables.h"
#include "data/DataServices.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// The bag screen's board as a test sets it; nothing while unset, as with no bag screen loaded.
class FakeBagSnapshot final : public IBagSnapshotSource {
 public:
  std::optional<BagSnapshot> Snapshot() override { return snapshot; }
  std::optional<BagSnapshot> snapshot;
};

// The game speed's resets, noted in the order of everything else a test watches.
class OrderedGameSpeed final : public IGameSpeed {
 public:
  OrderedGameSpeed(std::vector<std::string>& order, IUserDataMode& mode) : order_(order), mode_(mode) {}
  void ResetSpeedValues() override { order_.push_back(mode_.InGameData().IsStart ? "speed (snapshot kept)" : "speed"); }
  void StopBoost() override { order_.push_back("boost"); }

 private:
  std::vector<std::string>& order_;
  IUserDataMode& mode_;
};

// A loaded store over a small stage table whose stages are 1, 2 and 4 (3 is missing on purpose).
class StageDataTest : public ::testing::Test {
 protected:
  StageDataTest() {
    folder.Write(
        "StageInfo",
        "stage,unit_index,name,stage_weather,stage_deco,wave_count,boss_idx,boss_middle_idx,nation,background\n"
        "1,1,s1,W,1,5,-1,0,N,B\n2,1,s2,W,1,5,-1,0,N,B\n4,1,s4,W,1,5,-1,0,N,B\n");
  }
  void SetUp() override {
    DataServices::Get().Reset();
    folder.Load(engine);
    ASSERT_NE(Tables::Instance(), nullptr);
    store.Load();
  }
  void TearDown() override { DataServices::Get().Reset(); }

  StageData& Stage() { return store.CurMode()->StageData(); }

  test::TableFolder folder;
  engine::Engine engine{engine::EngineOptions{folder.root(), 0}};
  UserDataSystem store;
};

struct StageCase {
  int32_t from;
  int32_t idx;
  int32_t expected;
  bool reported;
  friend void PrintTo(const StageCase& c, std::ostream* os) { *os << "stage " << c.idx << " from " << c.from; }
};

class SetStageIdx : public StageDataTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(SetStageIdx, TakesOnlyStagesThatExist) {
  const StageCase& c = GetParam();
  Stage().StageIdx = c.from;
  LogCapture log;
  Stage().SetStageIdx(c.idx);
  EXPECT_EQ(Stage().StageIdx, c.expected);
  EXPECT_EQ(log.Contains(LogLevel::Warning, "does not exist"), c.reported);
}

INSTANTIATE_TEST_SUITE_P(StageData, SetStageIdx,
                         ::testing::Values(StageCase{1, 2, 2, false},  // a stage in range
                                           StageCase{1, 4, 4, false},  // the last stage
                                           StageCase{2, 1, 1, false},  // back to the first
                                           StageCase{2, 5, 2, true},   // past the last
                                           StageCase{2, 0, 2, true},   // below the first
                                           StageCase{2, -3, 2, true},  // negative
                                           StageCase{2, 3, 2, true}),  // in range but without a row
                         [](const auto& caseInfo) {
                           const int idx = caseInfo.param.idx;
                           return (idx < 0 ? "Minus" + std::to_string(-idx) : "To" + std::to_string(idx));
                         });

TEST_F(StageDataTest, SetStageIdxChangesTheActiveContainer) {
  store.ChangeDataMode(DataState::Event);
  store.mainData.StageData().SetStageIdx(2);
  EXPECT_EQ(store.eventData.StageData().StageIdx, 2) << "the active container takes the stage";
  EXPECT_EQ(store.mainData.StageData().StageIdx, 1);
}

TEST(StageDataWithoutTables, SetStageIdxKeepsTheStageAndSaysWhy) {
  engine::Engine engine{engine::EngineOptions{"", 0}};
  UserDataSystem store;
  store.Load();
  LogCapture log;
  store.CurMode()->StageData().SetStageIdx(1);
  EXPECT_EQ(store.CurMode()->StageData().StageIdx, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no StageInfo rows are loaded"));
}

// The run-state reset, watched from every side it touches: the order of the changes and what they leave.
TEST_F(StageDataTest, InGameDataClearResetsTheRunInOrderAndKeepsTheProgress) {
  IUserDataMode& mode = *store.CurMode();
  StageData& s = Stage();
  s.StageIdx = 4;
  s.HighScoreWave = 7;
  s.InGameUnitList = {1, 2};
  s.InGameBoneRewardProperty.SetValue(55);
  s.StartWaveStageIdx = 3;
  s.AdsShowCount = 2;
  s.PlayerUnitUpgradeList.push_back(std::make_unique<PlayerUnitData>(1));
  s.UnitCountProperty.SetValue(4);
  s.WaveIdxProperty.SetValue(6);
  s.WaveDeathCountProerty.SetValue(9);
  s.IsNightProperty.SetValue(true);
  mode.InGameData().IsStart = true;
  mode.InGameData().StartWaveIdx = 6;
  mode.InGameData().ReRollCount = 3;
  mode.InGameData().CurInGameSpeedCount = 2;
  mode.InGameData().InGameWeaponList.push_back({1, 4, 2});
  mode.BagData().EquipWeaponList.Add(std::make_shared<EquipWeaponData>(1, 1, 4));
  mode.SetGameSpeedEndTime(engine::DateTime(12345));
  engine::Time::SetTimeScale(3.0f);

  std::vector<std::string> order;
  std::vector<engine::Subscription> watch;
  auto note = [&](std::string what) { return [&order, what](const auto&) { order.push_back(what); }; };
  watch.push_back(s.InGameBoneRewardProperty.Subscribe(note("bone")));
  watch.push_back(s.UnitCountProperty.Subscribe(note("units")));
  watch.push_back(s.WaveIdxProperty.Subscribe(note("wave")));
  watch.push_back(s.WaveDeathCountProerty.Subscribe(note("deaths")));
  watch.push_back(s.IsNightProperty.Subscribe(note("night")));
  watch.push_back(mode.BagData().EquipWeaponList.ObserveReset([&] { order.push_back("board"); }));
  order.clear();
  OrderedGameSpeed gameSpeed(order, mode);
  DataServices::Get().Register<IGameSpeed>(&gameSpeed);

  s.InGameDataClear();

  EXPECT_EQ(order, (std::vector<std::string>{"bone", "units", "wave", "deaths", "speed", "board", "night", "boost"}))
      << "the snapshot is cleared before the game speed, the board after it";
  EXPECT_TRUE(s.InGameUnitList.empty());
  EXPECT_EQ(s.InGameBoneRewardProperty.Value(), 0);
  EXPECT_EQ(s.StartWaveStageIdx, 1);
  EXPECT_EQ(s.AdsShowCount, 0);
  EXPECT_TRUE(s.PlayerUnitUpgradeList.empty());
  EXPECT_EQ(s.UnitCountProperty.Value(), 1);
  EXPECT_EQ(s.WaveIdxProperty.Value(), 1);
  EXPECT_EQ(s.WaveDeathCountProerty.Value(), 0);
  EXPECT_FALSE(s.IsNightProperty.Value());
  EXPECT_EQ(s.StageIdx, 4) << "progress is not run state";
  EXPECT_EQ(s.HighScoreWave, 7);
  EXPECT_FALSE(mode.InGameData().IsStart);
  EXPECT_EQ(mode.InGameData().StartWaveIdx, 0);
  EXPECT_EQ(mode.InGameData().ReRollCount, 0);
  EXPECT_TRUE(mode.InGameData().InGameWeaponList.empty());
  EXPECT_EQ(mode.InGameData().CurInGameSpeedCount, 2) << "the speed setting outlives the run";
  EXPECT_EQ(mode.BagData().EquipWeaponList.Count(), 0u);
  EXPECT_EQ(mode.GameSpeedEndTime(), engine::DateTime());
  engine.StepFrame(0.25);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.25f) << "the engine runs at game speed 1 again";
}

TEST_F(StageDataTest, InGameDataClearWithoutTheBattleServicesStillResetsTheRun) {
  Stage().IsNightProperty.SetValue(true);
  Stage().InGameDataClear();
  EXPECT_FALSE(Stage().IsNightProperty.Value());
}

TEST_F(StageDataTest, FirstBattleInitStartsTheRunAtWave1WithTheMirrorsInStep) {
  store.CurMode()->Money().SetValue(engine::BigInteger(8));
  store.Cash.SetValue(3);
  store.CurMode()->Material().SetValue(engine::BigInteger(99));
  Stage().PlayerUnitUpgradeList.push_back(std::make_unique<PlayerUnitData>(2));
  Stage().FirstBattleInit(1);
  EXPECT_TRUE(Stage().PlayerUnitUpgradeList.empty());
  EXPECT_EQ(Stage().UnitCountProperty.Value(), 1);
  EXPECT_EQ(Stage().WaveIdxProperty.Value(), 1);
  EXPECT_EQ(store.HUDMoney.Value(), engine::BigInteger(8));
  EXPECT_EQ(store.HUDCash.Value(), 3);
  EXPECT_EQ(store.HUDMineral.Value(), engine::BigInteger(0)) << "only money and gems are synchronised";
}

struct UpgradeCase {
  const char* name;
  int32_t type;
  int32_t unit;
  std::vector<int32_t> levels;  // of the first unit 7, after the upgrade
  bool reported;
  friend void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }
};

class UpgradeUnit : public StageDataTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeUnit, RaisesOneUpgradeOfTheFirstUnitWithThatIdAndNothingPastItsList) {
  const UpgradeCase& c = GetParam();
  Stage().PlayerUnitUpgradeList.push_back(std::make_unique<PlayerUnitData>(7));
  Stage().PlayerUnitUpgradeList.push_back(std::make_unique<PlayerUnitData>(7));
  LogCapture log;
  Stage().UpgradeUnit(c.type, c.unit);
  std::vector<int32_t> levels;
  for (const auto& u : Stage().FindUnitUpgradeData(7)->UnitUpgradeList) levels.push_back(u->Level());
  EXPECT_EQ(levels, c.levels);
  for (const auto& u : Stage().PlayerUnitUpgradeList[1]->UnitUpgradeList) EXPECT_EQ(u->Level(), 1) << "second unit";
  EXPECT_EQ(log.Contains(LogLevel::Warning, "has no upgrade at position"), c.reported);
}

INSTANTIATE_TEST_SUITE_P(StageData, UpgradeUnit,
                         ::testing::Values(UpgradeCase{"FirstKind", 0, 7, {2, 1, 1, 1}, false},
                                           UpgradeCase{"LastKind", 3, 7, {1, 1, 1, 2}, false},
                                           UpgradeCase{"PastTheList", 4, 7, {1, 1, 1, 1}, true},
                                           UpgradeCase{"NegativeKind", -1, 7, {1, 1, 1, 1}, true},
                                           UpgradeCase{"UnitNotInTheRun", 0, 8, {1, 1, 1, 1}, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(StageDataTest, ANewUnitHasTheFourUpgradeKindsInOrder) {
  PlayerUnitData unit(3);
  ASSERT_EQ(unit.UnitUpgradeList.size(), 4u);
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(unit.UnitUpgradeList[static_cast<size_t>(i)]->UpgradeType, i);
    EXPECT_EQ(unit.UnitUpgradeList[static_cast<size_t>(i)]->Level(), 1);
  }
}

TEST_F(StageDataTest, StagePlayTimeIsAnInMemoryValueThatRequestsASave) {
  EXPECT_EQ(Stage().StagePlayTime(), -1);
  Stage().SetStagePlayTime(Stage().StagePlayTime() == -1 ? 1 : Stage().StagePlayTime() + 1);
  EXPECT_EQ(Stage().StagePlayTime(), 1);
  EXPECT_EQ(store.GetRecordValue(Config::RecordKeys::StagePlayTime), 1);
  EXPECT_TRUE(store.IsSavePending());
}

// ---- the run snapshot ----

TEST_F(StageDataTest, TheSnapshotRecordsTheRunThePiecesAndTheFoods) {
  IUserDataMode& mode = *store.CurMode();
  Stage().WaveIdxProperty.SetValue(5);
  Stage().StartWaveStageIdx = 2;
  mode.FoodDataGroup().FoodDataList.Add(std::make_shared<FoodData>(4, 2));
  mode.FoodDataGroup().FoodDataList.Add(std::make_shared<FoodData>(1, 1));
  mode.InGameData().IsNightCheck = true;
  mode.InGameData().InGameWeaponList.push_back({9, 9, 9});
  FakeBagSnapshot bag;
  bag.snapshot = IBagSnapshotSource::BagSnapshot{{{1, 4, 2}, {17, 8, 1}}, 6};
  DataServices::Get().Register<IBagSnapshotSource>(&bag);

  mode.InGameData().InGameSaveData();

  const InGameData& snap = mode.InGameData();
  EXPECT_TRUE(snap.IsStart);
  EXPECT_EQ(snap.StartWaveIdx, 5);
  EXPECT_EQ(snap.StartStageIdx, 2);
  ASSERT_EQ(snap.InGameWeaponList.size(), 2u) << "the earlier snapshot's pieces are replaced";
  EXPECT_EQ(snap.InGameWeaponList[1].WeaponIdx, 17);
  EXPECT_EQ(snap.InGameWeaponList[1].EquipOrder, 8);
  EXPECT_EQ(snap.ReRollCount, 6);
  ASSERT_EQ(snap.InGameFoodList.size(), 2u);
  EXPECT_EQ(snap.InGameFoodList[0].FoodIdx, 4);
  EXPECT_EQ(snap.InGameFoodList[0].FoodLevel, 2);
  EXPECT_FALSE(snap.IsNightCheck);
}

TEST_F(StageDataTest, ASnapshotWithoutTheBagScreenRecordsNoPiecesAndKeepsTheRerolls) {
  IUserDataMode& mode = *store.CurMode();
  mode.InGameData().ReRollCount = 4;
  mode.InGameData().InGameWeaponList.push_back({9, 9, 9});
  mode.FoodDataGroup().FoodDataList.Add(std::make_shared<FoodData>(13, 1));
  FakeBagSnapshot bag;  // no bag screen
  DataServices::Get().Register<IBagSnapshotSource>(&bag);
  mode.InGameData().InGameSaveData();
  EXPECT_TRUE(mode.InGameData().InGameWeaponList.empty());
  EXPECT_EQ(mode.InGameData().ReRollCount, 4);
  ASSERT_EQ(mode.InGameData().InGameFoodList.size(), 1u);
  EXPECT_EQ(mode.InGameData().InGameFoodList[0].FoodIdx, 13);
}

}  // namespace
}  // namespace Quorvane
