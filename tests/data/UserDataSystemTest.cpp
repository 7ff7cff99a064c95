/*
 * Drives UserDataSystem, the player's data store, through its counters, save timing, currency
 * mirrors, container selection and load. The store keeps one container for the main game and one
 * for the event, and CurMode points at the active one, so the tests call Load before they use
 * CurMode. Save(false) just marks a save as pending; Update, called after a frame, lets scaled
 * time run until the writer is called, while Save(true) writes at once. A recording writer and a
 * scripted reader take the place of real files, which lets the tests count writes and choose what
 * a load finds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Config.h"
#include "data/ISaveReader.h"
#include "data/UserDataSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "tests/data/DataTestSupport.h"

namespace Quorvane {
namespace {

using engine::BigInteger;
using engine::LogCapture;
using engine::LogLevel;
using Key = Config::RecordCountKeys;
// The ends of the 32-bit range, where the counter cases expect adding to stop instead of wrapping
// round.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(UserDataSystem, ANewStoreHoldsANewPlayersDefaults) {
  UserDataSystem store;
  EXPECT_EQ(store.Name(), "UserDataSystem");
  EXPECT_EQ(store.Cash.Value(), 0);
  EXPECT_TRUE(store.Bgm && store.Effect && store.Vib);
  EXPECT_FALSE(store.SlowGraphic);
  EXPECT_EQ(store.Language, Config::Language::ko);
  EXPECT_EQ(store.HeartBeatCount, BigInteger(1));
  EXPECT_EQ(store.DataState, DataState::None);
  EXPECT_EQ(store.CurMode(), nullptr) << "no container is active before the load";
  EXPECT_EQ(store.ShopData.FreeGemCnt, 1);
  EXPECT_EQ(store.ShopData.AdGemCount.Value(), 2);

  // Both containers must start out alike, so the same expectations run on each. The pointers are
  // const, which limits the loop to the read-only accessors.
  for (const UserDataMain* mode : std::vector<const UserDataMain*>{&store.mainData, &store.eventData}) {
    EXPECT_EQ(mode->Money().Value(), BigInteger(0));
    EXPECT_EQ(mode->Material().Value(), BigInteger(0));
    EXPECT_EQ(mode->Candy().Value(), 0);
    EXPECT_EQ(mode->WorkShopWeaponRewardOrder(), 0);
    EXPECT_EQ(mode->StageData().StageIdx, 1);
    EXPECT_EQ(mode->StageData().HighScoreWave, 1);
    EXPECT_EQ(mode->StageData().BagSlotCount, 9);
    EXPECT_EQ(mode->PiggyBankAdReward().Level(), 1);
    EXPECT_EQ(mode->PiggyBankAdReward().RewardValue(), 0);
    EXPECT_EQ(mode->PlayerStartWeaponData().EquipWeaponIdx, 1);
    EXPECT_EQ(mode->PlayerStartWeaponData().StartWeaponDatas.Count(), 0u);
    EXPECT_EQ(mode->UpgradeCardInfo().EquipCardCount, 1);
    EXPECT_TRUE(mode->WeaponDatas().empty() && mode->WorkShopBuffList().empty() && mode->UnitCardDatas().Count() == 0);
  }
}

// ---- persisted counters and in-memory values ----

struct CounterCase {
  const char* name;
  // Put straight into the RecordCount map under these texts, without going through AddRecordCount.
  std::vector<std::pair<const char*, int32_t>> before;  // stored counters
  Key key;
  // Becomes part of the map key for FirstClearBoss and StagePackageShow, joined with an
  // underscore, and is ignored for a key such as HardMode.
  const char* arg;
  int32_t add;  // 0: no AddRecordCount
  bool reset;
  const char* storedKey;  // the map key that must hold the result, or null when the counter must stay missing
  // Compared with what GetRecordCount returns and, when storedKey is set, with the map entry as
  // well.
  int32_t expected;
  // Without a PrintTo, gtest would describe a failing parameter by its raw bytes; this shows the
  // case's name.
  friend void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }
};

class RecordCounts : public ::testing::TestWithParam<CounterCase> {};

// The result is read in two ways, through the key and argument and directly from the map, so a
// wrong key text is noticed even if writing and reading agree on it.
TEST_P(RecordCounts, ReadAndWriteUnderTheirKeyText) {
  const CounterCase& c = GetParam();
  UserDataSystem store;
  for (const auto& [k, v] : c.before) store.RecordCount[k] = v;
  // An add would come before a reset, but the cases use at most one of the two.
  if (c.add != 0) store.AddRecordCount(c.key, c.add, c.arg);
  if (c.reset) store.ResetRecordCount(c.key, c.arg);
  EXPECT_EQ(store.GetRecordCount(c.key, c.arg), c.expected);
  if (c.storedKey != nullptr) {
    ASSERT_EQ(store.RecordCount.count(c.storedKey), 1u) << "stored under " << c.storedKey;
    EXPECT_EQ(store.RecordCount.at(c.storedKey), c.expected);
  } else {
    // Holds for the whole map because the cases without a storedKey start with no counters.
    EXPECT_TRUE(store.RecordCount.empty()) << "no counter is created";
  }
  EXPECT_FALSE(store.IsSavePending()) << "counters do not request a save themselves";
}

// The saturating cases step over the limit from nearby: kMax - 2 plus 100 gives kMax, and kMin + 1
// minus 5 gives kMin. FirstClearBoss with argument "3" starts beside a stored FirstClearBoss_2 and
// must read 1, not 2, since another stage has its own counter. Resetting a counter that was never
// stored must not create one.
INSTANTIATE_TEST_SUITE_P(
    UserDataSystem, RecordCounts,
    ::testing::Values(
        CounterCase{"NeverCountedReadsZero", {}, Key::HardMode, "", 0, false, nullptr, 0},
        CounterCase{"FirstAddCreatesWithTheCount", {}, Key::TryStageClear, "", 3, false, "TryStageClear", 3},
        CounterCase{
            "AddsToAnExistingCounter", {{"CardBuyCount", 4}}, Key::CardBuyCount, "", 1, false, "CardBuyCount", 5},
        CounterCase{"StopsAtTheLargest32BitValue",
                    {{"AdWatchCount", kMax}},
                    Key::AdWatchCount,
                    "",
                    1,
                    false,
                    "AdWatchCount",
                    kMax},
        CounterCase{"SaturatesALargeStepToo",
                    {{"AdWatchCount", kMax - 2}},
                    Key::AdWatchCount,
                    "",
                    100,
                    false,
                    "AdWatchCount",
                    kMax},
        CounterCase{
            "SaturatesDownwards", {{"AdWatchCount", kMin + 1}}, Key::AdWatchCount, "", -5, false, "AdWatchCount", kMin},
        CounterCase{"ResetOfAMissingCounterKeepsItMissing", {}, Key::WaveFailedCount, "", 0, true, nullptr, 0},
        CounterCase{"ResetSetsAnExistingCounterToZero",
                    {{"WaveFailedCount", 7}},
                    Key::WaveFailedCount,
                    "",
                    0,
                    true,
                    "WaveFailedCount",
                    0},
        CounterCase{"AResetCounterCountsAgainFromZero",
                    {{"TryStageClear", 0}},
                    Key::TryStageClear,
                    "",
                    1,
                    false,
                    "TryStageClear",
                    1},
        CounterCase{"FirstClearBossIsKeyedByStage",
                    {{"FirstClearBoss_2", 1}},
                    Key::FirstClearBoss,
                    "3",
                    1,
                    false,
                    "FirstClearBoss_3",
                    1},
        CounterCase{"StagePackageShowIsKeyedByProduct",
                    {},
                    Key::StagePackageShow,
                    "dunecrawl_1000_starter",
                    1,
                    false,
                    "StagePackageShow_dunecrawl_1000_starter",
                    1},
        CounterCase{"OtherKeysIgnoreTheArgument", {}, Key::HardMode, "9", 1, false, "HardMode", 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UserDataSystem, NumberArgumentsMakeTheSameKeysAsText) {
  UserDataSystem store;
  // The count comes before the argument: this adds 1 for stage 3. Both are plain integers, so
  // swapping them would still compile.
  store.AddRecordCount(Key::FirstClearBoss, 1, 3);
  EXPECT_EQ(store.GetRecordCount(Key::FirstClearBoss, 3), 1);
  // The overload that takes text expects the finished map key, stage included.
  EXPECT_EQ(store.GetRecordCount("FirstClearBoss_3"), 1);
  EXPECT_EQ(store.GetRecordCount(Key::FirstClearBoss, 4), 0);
}

TEST(UserDataSystem, InMemoryValuesReadMinusOneUntilSetAndEverySetRequestsASave) {
  UserDataSystem store;
  // An unset value reads -1, unlike a counter, which reads 0, so a stored 0 can be told from no
  // value.
  EXPECT_EQ(store.GetRecordValue(Config::RecordKeys::StagePlayTime), -1);
  store.SetRecordValue(Config::RecordKeys::StagePlayTime, 12);
  EXPECT_EQ(store.GetRecordValue(Config::RecordKeys::StagePlayTime), 12);
  EXPECT_EQ(store.GetRecordValue(Config::RecordKeys::EventStagePlayTime), -1) << "values are kept apart by key";
  EXPECT_TRUE(store.IsSavePending()) << "setting a value requests a deferred save although the value is not saved";
}

// ---- the deferred and the immediate save ----

// The store on the engine's manual clock, with the root's per-frame call made after every frame.
class SaveTiming : public ::testing::Test {
 protected:
  // The writer is already made here although it is declared last, because the members are
  // initialised before the constructor's body runs.
  SaveTiming() { store.SetSaveWriter(writer); }

  // Steps frames of dt (scaled by the current time scale), calling the store's Update after each.
  void Frames(int count, double dt = 0.25) {
    for (int i = 0; i < count; ++i) {
      engine.StepFrame(dt);
      // Called after StepFrame, so that the store sees the time of the frame just stepped.
      store.Update();
    }
  }

  // Declared before the store, so it is built first and destroyed last and the clock is there for
  // the store's whole life.
  engine::Engine engine{engine::EngineOptions{"", 0}};
  UserDataSystem store;
  // The fixture keeps its own reference, so a test can read the recorded writes and change succeed
  // while the store uses the same object.
  std::shared_ptr<test::RecordingSaveWriter> writer = std::make_shared<test::RecordingSaveWriter>();
};

struct ScaleCase {
  float scale;
  // Counted from the frame in which the save was requested, not from the start of the test.
  int writeFrame;  // 0: never within the frames stepped
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "time scale " << c.scale; }
};

// Uses WithParamInterface because SaveTiming already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class DeferredSaveAtTimeScale : public SaveTiming, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DeferredSaveAtTimeScale, WritesOnTheFirstFrameAfterMoreThan30ScaledSeconds) {
  const ScaleCase& c = GetParam();
  engine::Time::SetTimeScale(c.scale);
  Frames(1);  // the scale is in effect from here on
  // Taken after the extra frame, so that frame is not part of the difference checked below.
  const int64_t start = engine::Time::frameCount();
  store.Save(false);
  EXPECT_EQ(writer->writes(), 0u) << "a deferred save does not write at once";
  // Long enough for the slowest case, which writes on frame 122. At scale 3 another 158 frames, or
  // 118.5 s, follow the write, so a request that was not cleared would show up as a second one.
  Frames(200);
  if (c.writeFrame == 0) {
    EXPECT_EQ(writer->writes(), 0u) << "with the game paused no time counts and nothing is written";
    EXPECT_TRUE(store.IsSavePending());
    return;
  }
  ASSERT_EQ(writer->writes(), 1u);
  // The expected frame comes one after the total first passes 30 s: 121 frames of 0.25 s make
  // 30.25 s and 122 is expected, 41 frames of 0.75 s make 30.75 s and 42 is expected.
  EXPECT_EQ(writer->frames[0] - start, c.writeFrame);
  EXPECT_FALSE(store.IsSavePending());
  // The count is back at zero, so the next request waits its full time again.
  EXPECT_EQ(store.PendingSaveTime(), 0.0f);
}

// Frames of 0.25 s: at scale 1, 120 frames count exactly 30 s, which is not more than 30, so the 122nd
// frame writes; at scale 3 each frame counts 0.75 s and the 42nd frame writes.
INSTANTIATE_TEST_SUITE_P(UserDataSystem, DeferredSaveAtTimeScale,
                         ::testing::Values(ScaleCase{0.0f, 0}, ScaleCase{1.0f, 122}, ScaleCase{3.0f, 42}),
                         [](const auto& caseInfo) {
                           // Test names may hold letters, digits and underscores but no decimal
                           // point, so the scale is cut to a whole number. Two scales with the
                           // same whole part would therefore clash.
                           return "Scale" + std::to_string(static_cast<int>(caseInfo.param.scale));
                         });

TEST_F(SaveTiming, RequestsWhileOneIsPendingAreWrittenOnceCountedFromTheFirst) {
  const int64_t start = engine::Time::frameCount();
  store.Save(false);
  Frames(40);  // 10 s
  store.Save(false);
  // Setting a value requests a deferred save too, so it counts here as one more request while the
  // first is pending.
  store.SetRecordValue(Config::RecordKeys::StagePlayTime, 5);
  Frames(40);
  store.Save(false);
  // Brings the total to 140 frames, past the 122 counted from the first request. Had the request
  // after frame 80 restarted the count, its write would fall on frame 202 and none would be seen.
  Frames(60);  // 35 s in all
  ASSERT_EQ(writer->writes(), 1u);
  EXPECT_EQ(writer->frames[0] - start, 122) << "the later requests neither reset the count nor add a write";
}

TEST_F(SaveTiming, AnImmediateSaveWritesNowAndLeavesThePendingOneToCome) {
  const int64_t start = engine::Time::frameCount();
  store.Save(false);
  Frames(20);
  // Writes although a deferred save is waiting, and must leave that one and its count untouched.
  store.Save(true);
  ASSERT_EQ(writer->writes(), 1u);
  EXPECT_TRUE(store.IsSavePending());
  // Frames 21 to 140 after the first request, which take in frame 122, where the deferred write
  // belongs.
  Frames(120);
  ASSERT_EQ(writer->writes(), 2u);
  EXPECT_EQ(writer->frames[1] - start, 122);
}

TEST_F(SaveTiming, WithoutAWriterSavingIsReportedAsNotAvailableYet) {
  // Takes away the writer the fixture's constructor had set.
  store.SetSaveWriter(nullptr);
  LogCapture log;
  store.Save(true);
  // Having no writer is an expected state and is logged as information; an error is kept for a
  // write that was tried and failed.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "saving is not available yet"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SaveTiming, AFailedWriteIsLoggedAndNotRetriedUntilTheNextRequest) {
  // The recording writer still counts the call and merely reports failure, so writes() below
  // counts attempts.
  writer->succeed = false;
  LogCapture log;
  store.Save(false);
  // The attempt comes on frame 122, which leaves 78 more frames; a store that tried again on the
  // next Update would push the count above 1.
  Frames(200);
  EXPECT_EQ(writer->writes(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the save file was not written"));
  EXPECT_FALSE(store.IsSavePending());
}

// ---- containers and mirrors ----

struct SyncCase {
  // Negative ids stand for money and cash together, 1 to 4 for a single mirror, and 0 and 5 for
  // none.
  int32_t id;
  bool money, cash, material, candy;  // which mirrors take the real value
  friend void PrintTo(const SyncCase& c, std::ostream* os) { *os << "currency id " << c.id; }
};

class SyncHUDCurrency : public ::testing::TestWithParam<SyncCase> {};

TEST_P(SyncHUDCurrency, CopiesOnlyTheMirrorsOfTheId) {
  const SyncCase& c = GetParam();
  UserDataSystem store;
  // Load comes first, because CurMode is null until a container has been selected.
  store.Load();
  // The four amounts differ, so a mirror filled from the wrong currency cannot pass by chance.
  store.CurMode()->Money().SetValue(BigInteger(11));
  store.Cash.SetValue(22);
  store.CurMode()->Material().SetValue(BigInteger(33));
  store.CurMode()->Candy().SetValue(44);
  int notices = 0;
  auto s1 = store.HUDMoney.Subscribe([&](const BigInteger&) { ++notices; });
  auto s2 = store.HUDCash.Subscribe([&](const int32_t&) { ++notices; });
  auto s3 = store.HUDMineral.Subscribe([&](const BigInteger&) { ++notices; });
  auto s4 = store.HUDCandy.Subscribe([&](const BigInteger&) { ++notices; });
  // Drops whatever subscribing itself may have reported, so the count covers the calls to
  // SyncHUDCurrency.
  notices = 0;

  store.SyncHUDCurrency(c.id);
  EXPECT_EQ(store.HUDMoney.Value(), BigInteger(c.money ? 11 : 0));
  EXPECT_EQ(store.HUDCash.Value(), c.cash ? 22 : 0);
  EXPECT_EQ(store.HUDMineral.Value(), BigInteger(c.material ? 33 : 0));
  EXPECT_EQ(store.HUDCandy.Value(), BigInteger(c.candy ? 44 : 0));
  // One notice is due per mirror that takes a new value: two for id -1, one for id 3, none for id
  // 0.
  EXPECT_EQ(notices, int(c.money) + int(c.cash) + int(c.material) + int(c.candy));
  EXPECT_EQ(store.HUDPiggyBankCash.Value(), 0) << "the gem-bank mirror is never synchronised";
  // Repeats the call with the amounts unchanged; the total must stay where it was.
  store.SyncHUDCurrency(c.id);
  EXPECT_EQ(notices, int(c.money) + int(c.cash) + int(c.material) + int(c.candy)) << "an unchanged value tells nobody";
}

INSTANTIATE_TEST_SUITE_P(
    UserDataSystem, SyncHUDCurrency,
    ::testing::Values(SyncCase{-1, true, true, false, false}, SyncCase{-7, true, true, false, false},
                      SyncCase{0, false, false, false, false}, SyncCase{1, true, false, false, false},
                      SyncCase{2, false, true, false, false}, SyncCase{3, false, false, true, false},
                      SyncCase{4, false, false, false, true}, SyncCase{5, false, false, false, false}),
    [](const auto& caseInfo) {
      // A minus sign is not allowed in a test name, so -7 becomes "Minus7" and 3 becomes "Id3".
      const int id = caseInfo.param.id;
      return id < 0 ? "Minus" + std::to_string(-id) : "Id" + std::to_string(id);
    });

TEST(UserDataSystem, TheMirrorsFollowTheActiveContainer) {
  UserDataSystem store;
  store.Load();
  store.mainData.Money().SetValue(BigInteger(5));
  // Differs from the main container's 5, so the mirror's value tells which container it was copied
  // from.
  store.eventData.Money().SetValue(BigInteger(70));
  store.ChangeDataMode(DataState::Event);
  store.SyncHUDCurrency(1);
  EXPECT_EQ(store.HUDMoney.Value(), BigInteger(70));
}

struct ModeCase {
  const char* name;
  // Made in this order after Load, which has already selected the main container.
  std::vector<DataState> calls;
  DataState state;
  // Kept apart from state, because the recorded state and the active container can differ.
  bool eventActive;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class ChangeDataMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ChangeDataMode, SelectsTheContainerAndRecordsTheState) {
  const ModeCase& c = GetParam();
  UserDataSystem store;
  store.Load();  // Main
  for (DataState s : c.calls) store.ChangeDataMode(s);
  EXPECT_EQ(store.DataState, c.state);
  // The cast gives both branches of the conditional the interface pointer type, and the comparison
  // is by address: CurMode must point at the store's own container, not at a copy.
  EXPECT_EQ(store.CurMode(), c.eventActive ? static_cast<IUserDataMode*>(&store.eventData) : &store.mainData);
}

// Main and Event switch the container, while None and Travel change the recorded state and nothing
// else. After Event and then None the state reads None but the event container is still active, so
// DataState alone does not tell where CurMode points.
INSTANTIATE_TEST_SUITE_P(
    UserDataSystem, ChangeDataMode,
    ::testing::Values(
        ModeCase{"LoadSelectsMain", {}, DataState::Main, false},
        ModeCase{"EventSelectsTheEventContainer", {DataState::Event}, DataState::Event, true},
        ModeCase{"EventThenMainIsMainAgain", {DataState::Event, DataState::Main}, DataState::Main, false},
        ModeCase{"NoneKeepsTheContainerAndRecordsNone", {DataState::Event, DataState::None}, DataState::None, true},
        ModeCase{"TravelKeepsTheContainer", {DataState::Travel}, DataState::Travel, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UserDataSystem, MoneyOfTheEventContainerLeavesTheMainOneAlone) {
  UserDataSystem store;
  store.Load();
  store.ChangeDataMode(DataState::Event);
  // Writes through the active container; the main one, active until the switch, must keep its 0.
  store.CurMode()->Money().SetValue(BigInteger(900));
  EXPECT_EQ(store.mainData.Money().Value(), BigInteger(0));
}

// ---- the load ----

// A reader that does what a test asks of it.
class ScriptedReader final : public ISaveReader {
 public:
  explicit ScriptedReader(std::function<Result(UserDataSystem&)> script) : script_(std::move(script)) {}
  // The script fills the store in place, and the result it returns tells Load whether a save was
  // found, was absent or could not be read.
  Result Read(UserDataSystem& store) override { return script_(store); }

 private:
  std::function<Result(UserDataSystem&)> script_;
};

struct LoadCase {
  const char* name;
  std::function<ISaveReader::Result(UserDataSystem&)> reader;  // null: no reader
  // Set on the store before Load, which chooses the container by it.
  GameType lastMode;
  bool eventActive;
  // Whether saving is still allowed after the load; when false, even an immediate save must not
  // reach the writer.
  bool gateOpen;
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class LoadSelectsAContainer : public ::testing::TestWithParam<LoadCase> {};

// Whatever the reader leaves behind, Load must end with a container selected and a state that
// matches it.
TEST_P(LoadSelectsAContainer, WhateverTheReaderDid) {
  const LoadCase& c = GetParam();
  engine::Engine engine{engine::EngineOptions{"", 0}};
  UserDataSystem store;
  auto writer = std::make_shared<test::RecordingSaveWriter>();
  store.SetSaveWriter(writer);
  // A case without a function sets no reader at all, which is a different path from a reader that
  // reports NoSave.
  if (c.reader) store.SetSaveReader(std::make_shared<ScriptedReader>(c.reader));
  store.LastMode = c.lastMode;
  store.Load();
  ASSERT_NE(store.CurMode(), nullptr);
  EXPECT_EQ(store.CurMode(), c.eventActive ? static_cast<IUserDataMode*>(&store.eventData) : &store.mainData);
  EXPECT_EQ(store.DataState, c.eventActive ? DataState::Event : DataState::Main);
  EXPECT_EQ(store.IsSaveGateOpen(), c.gateOpen);
  // Tries the gate in practice and does not rely on IsSaveGateOpen alone; an immediate save needs
  // no frames to be stepped.
  store.Save(true);
  EXPECT_EQ(writer->writes(), c.gateOpen ? 1u : 0u) << "a save that could not be read is never overwritten";
}

// Only the unreadable save closes the gate; finding nothing leaves it open, so a new player can
// save. In the two cases whose reader leaves a state behind, DataState already has the final value
// while CurMode is null, so Load must select the container even if the state seems right.
INSTANTIATE_TEST_SUITE_P(
    UserDataSystem, LoadSelectsAContainer,
    ::testing::Values(LoadCase{"NoReaderKeepsANewPlayer", nullptr, GameType::Main, false, true},
                      LoadCase{"NothingSaved", [](UserDataSystem&) { return ISaveReader::Result::NoSave; },
                               GameType::Main, false, true},
                      LoadCase{"UnreadableSaveClosesTheGate",
                               [](UserDataSystem&) { return ISaveReader::Result::Unreadable; }, GameType::Main, false,
                               false},
                      LoadCase{"ReaderLeftAStateWithoutItsContainer",
                               [](UserDataSystem& s) {
                                 s.DataState = DataState::Main;  // as if selected, but CurMode was never set
                                 return ISaveReader::Result::Loaded;
                               },
                               GameType::Main, false, true},
                      LoadCase{"ReaderLeftTheEventStateWithoutItsContainer",
                               [](UserDataSystem& s) {
                                 s.DataState = DataState::Event;
                                 return ISaveReader::Result::Loaded;
                               },
                               GameType::Event, true, true},
                      LoadCase{"LastModeEventSelectsTheEventContainer", nullptr, GameType::Event, true, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UserDataSystem, LoadSetsTheMirrorsToTheLoadedValuesAndKeepsTheSameObjects) {
  UserDataSystem store;
  // Address taken before the load, to show afterwards that the record was filled in place and not
  // replaced.
  StageData* stage = &store.mainData.StageData();
  // Starts at a value that the load does not produce, so the 500 expected below can only come from
  // a notice.
  int moneySeen = -1;
  auto watch =
      store.mainData.Money().Subscribe([&](const BigInteger& v) { moneySeen = static_cast<int>(v.ToInt64()); });
  store.SetSaveReader(std::make_shared<ScriptedReader>([](UserDataSystem& s) {
    s.mainData.Money().SetValue(BigInteger(500));
    s.Cash.SetValue(40);
    s.mainData.Material().SetValue(BigInteger(7));
    s.mainData.Candy().SetValue(3);
    s.mainData.PiggyBankAdReward().RewardValueProperty.SetValue(120);
    s.mainData.StageData().StageIdx = 4;
    return ISaveReader::Result::Loaded;
  }));
  store.Load();
  EXPECT_EQ(store.HUDMoney.Value(), BigInteger(500));
  EXPECT_EQ(store.HUDCash.Value(), 40);
  EXPECT_EQ(store.HUDMineral.Value(), BigInteger(7));
  EXPECT_EQ(store.HUDCandy.Value(), BigInteger(3));
  // SyncHUDCurrency leaves this mirror alone, so Load has to fill it separately from the piggy
  // bank's reward value.
  EXPECT_EQ(store.HUDPiggyBankCash.Value(), 120);
  EXPECT_EQ(&store.CurMode()->StageData(), stage) << "a screen holding the record sees the loaded one";
  EXPECT_EQ(stage->StageIdx, 4);
  EXPECT_EQ(moneySeen, 500) << "watchers of a cell made before the load hear the loaded value";
}

}  // namespace
}  // namespace Quorvane
