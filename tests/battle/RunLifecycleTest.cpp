// A run's start, continue and end on the booted game's stage: what each resets, restores and clears in
// the player data, and the screens each leaves behind once its fade has cleared.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameSpeedSystem.h"
#include "battle/InGameBattle.h"
#include "battle/StandInScreens.h"
#include "core/RootSystemOf.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "progression/StartWeaponSystem.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

using FoodLevels = std::vector<std::pair<int, int>>;

// Drives the launched game's stage through starting, continuing and ending a run, then reads the
// player data, speed and lobby. Tests that need a known state fill it through PlayIntoTheRun, call
// the stage, and step time past the fade before checking, because part of the work waits behind
// that fade. Values that differ from the filled ones show what the stage changed; equal ones show
// what it left alone.
class RunLifecycleTest : public test::BattleGame {
 protected:
  void SetUp() override {
    Launch();
    // The new player's first battle has started and its fade cleared.
    ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
    // Lets the opening fade finish, so that it cannot overlap the one a test starts.
    StepSeconds(1.5);
  }

  // A run in the middle of wave 4 at double speed, with everything a run collects.
  void PlayIntoTheRun() {
    IUserDataMode& p = player();
    StageData& stage = p.StageData();
    stage.IsStartBattle.SetValue(true);
    stage.WaveIdxProperty.SetValue(4);
    stage.IsNightProperty.SetValue(true);
    stage.UnitCountProperty.SetValue(6);
    p.Money().SetValue(engine::BigInteger(50));
    // This puts one piece on the board, while the saved run below holds two more. A continued run
    // adds the saved pieces to the board, which is why its case expects three.
    p.BagData().AddWeaponData(3, 2, 4);
    p.FoodDataGroup().AddFoodData(6);
    p.InGameData().IsStart = true;
    p.InGameData().StartStageIdx = 1;
    p.InGameData().StartWaveIdx = 3;
    p.InGameData().InGameWeaponList = {{1, 5, 1}, {2, 7, 2}};
    // Pairs of food index and level. Continuing appends them after food 6, giving 6, 4, 1 in that
    // order.
    p.InGameData().InGameFoodList = {{4, 2}, {1, 1}};
    p.InGamePlayerData().CurShiledValueProperty.SetValue(25.0);
    store()->AddRecordCount(Config::RecordCountKeys::StageRerollCount, 3);
    RootSystemOf<StartWeaponSystem>()->AddWaveBuff(201, 10);
    GameSpeedSystem* speed = RootSystemOf<GameSpeedSystem>();
    // Both speeds are set to 2, so a case that ends at 1 shows a reset and one that ends at 2
    // shows the speed was kept.
    speed->InitGameSpeedValue.SetValue(2.0f);
    speed->CurGameSpeedValue.SetValue(2.0f);
  }

  FoodLevels Foods() const {
    FoodLevels out;
    for (const auto& f : player().FoodDataGroup().FoodDataList) out.emplace_back(f->FoodIdx, f->FoodLevel());
    return out;
  }
};

TEST_F(RunLifecycleTest, StartContinueAndEndChangeTheRunAsTheyShould) {
  // One row per way into or out of a run: the call to make, then the state expected after its
  // fade.
  struct Case {
    const char* name;
    std::function<void(InGameBaseStage&)> act;
    bool snapshotKept;
    int wave;
    bool night;
    bool running;
    int money;
    size_t boardPieces;
    FoodLevels foods;
    int rerollCount;
    std::optional<double> shield;  // none: the run start leaves the shield to the player unit
    int unitCount;
    bool runBuffsKept;
    float speed;
  };
  // Every row starts from the same filled run. A new run drops the money, board and saved run but
  // keeps food 6, the rerolls and the buffs. Continuing keeps the money and unit count, adds the
  // saved pieces and foods, and turns night to day. Ending keeps the money and clears the foods,
  // rerolls and buffs as well.
  const Case cases[] = {
      {"a new run on stage 4",
       [](InGameBaseStage& s) { s.FirstStartWave(4, nullptr); },  //
       false,
       0,
       true,
       true,
       0,
       0,
       {{6, 1}},
       3,
       std::nullopt,
       0,
       true,
       1.0f},
      {"the saved run continued on wave 3",
       [](InGameBaseStage& s) { s.ReStartWave(1, 3); },  //
       true,
       3,
       false,
       true,
       50,
       3,
       {{6, 1}, {4, 2}, {1, 1}},
       3,
       0.0,
       6,
       true,
       2.0f},
      {"the run ended",
       [](InGameBaseStage& s) { s.ReturnMainScreen(); },  //
       false,
       1,
       false,
       false,
       50,
       0,
       {},
       0,
       0.0,
       0,
       false,
       1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled again for each case, since the case before has changed or cleared much of it.
    PlayIntoTheRun();
    c.act(*stageObject());
    StepSeconds(2.5);  // the fade and what runs behind it
    const IUserDataMode& p = player();
    const StageData& stage = p.StageData();
    EXPECT_EQ(p.InGameData().IsStart, c.snapshotKept);
    EXPECT_EQ(stage.WaveIdxProperty.Value(), c.wave);
    EXPECT_EQ(stage.IsNightProperty.Value(), c.night);
    EXPECT_EQ(stage.IsStartBattle.Value(), c.running);
    EXPECT_EQ(p.Money().Value(), engine::BigInteger(c.money));
    EXPECT_EQ(p.BagData().EquipWeaponList.Count(), c.boardPieces);
    EXPECT_EQ(Foods(), c.foods) << "the run's foods, in order, with their levels";
    EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::StageRerollCount), c.rerollCount);
    if (c.shield) {
      EXPECT_EQ(p.InGamePlayerData().CurShiledValueProperty.Value(), *c.shield);
    }
    EXPECT_EQ(stage.UnitCountProperty.Value(), c.unitCount);
    EXPECT_EQ(RootSystemOf<StartWeaponSystem>()->GetWaveBuff(201) > 0, c.runBuffsKept);
    EXPECT_FLOAT_EQ(RootSystemOf<GameSpeedSystem>()->CurGameSpeedValue.Value(), c.speed);
    // The engine's time scale has to follow the speed property, not just the stored value.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.speed);
    EXPECT_FALSE(lobby().Fading()) << "every fade clears";
    // Back to a clean run for the next case.
    player().FoodDataGroup().FoodDataList.Clear();
    RootSystemOf<StartWeaponSystem>()->WaveStartBuffList.clear();
    // Filling adds 3 to the count, so a count left over from the first case would make the second
    // read 6.
    store()->ResetRecordCount(Config::RecordCountKeys::StageRerollCount);
  }
}

TEST_F(RunLifecycleTest, ANewRunDressesTheSceneryInItsStagesNationAndHidesTheLobby) {
  // Ends the run begun at launch, so the new run starts from an open lobby and has something to
  // hide.
  stageObject()->ReturnMainScreen();
  StepSeconds(2.5);
  EXPECT_TRUE(lobby().StageBrowserShown()) << "the end of a run reopens the lobby";
  EXPECT_TRUE(lobby().TabBarShown());
  EXPECT_FALSE(Shown<standin::PopupInGameMergeInventory>()) << "and closes the bag";
  bool fadeActionRan = false;
  // The callback holds a reference to a local, so the steps below must carry the fade past it
  // before the test returns.
  stageObject()->FirstStartWave(4, [&] { fadeActionRan = true; });
  EXPECT_FALSE(fadeActionRan) << "the start's own step waits for full cover";
  // Long enough to reach full cover, where the callback runs; the next step lets the fade clear.
  StepSeconds(1.1);
  EXPECT_TRUE(fadeActionRan);
  StepSeconds(1.5);
  EXPECT_EQ(stageObject()->skeletonGraphic->skin(), "Oasis");
  EXPECT_EQ(player().StageData().StartWaveStageIdx, 4);
  EXPECT_FALSE(lobby().StageBrowserShown());
  EXPECT_FALSE(lobby().TabBarShown());
  EXPECT_TRUE(Shown<standin::PopupInGameMergeInventory>()) << "the start-ad gate is closed on stage 1";
}

TEST_F(RunLifecycleTest, AStageWithoutItsRowIsNotStartedNorContinued) {
  PlayIntoTheRun();
  // Opened after the run is filled, so the two errors counted below are one for each refused call.
  engine::LogCapture log;
  stageObject()->FirstStartWave(999, nullptr);
  stageObject()->ReStartWave(999, 2);
  // Stepped as far as a real start would need, so a change held back behind a fade would show too.
  StepSeconds(2.5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_EQ(player().StageData().WaveIdxProperty.Value(), 4) << "nothing of the run changed";
  EXPECT_TRUE(player().InGameData().IsStart);
  EXPECT_EQ(player().Money().Value(), engine::BigInteger(50));
}

// Wave 6 is the telling value: it has a WaveInfo row but lies past stage 1's last wave, so finding
// a row is not enough to accept it. 0 and -1 lie below the range, 21 is past the table too, and
// the two integer limits would expose arithmetic on the wave made before the range check.
TEST_F(RunLifecycleTest, ASavedWaveOutsideItsStageIsNotContinued) {
  // Stage 1 has waves 1 to 5; WaveInfo has rows for waves 1 to 20.
  for (const int32_t wave : {0, -1, 6, 21, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(wave);
    PlayIntoTheRun();
    // A fresh capture for each wave, so exactly one error is expected every time.
    engine::LogCapture log;
    stageObject()->ReStartWave(1, wave);
    StepSeconds(2.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(player().StageData().WaveIdxProperty.Value(), 4) << "nothing of the run changed";
    // The filled run is at night and a continued run turns to day, so night still being set shows
    // the continue never began.
    EXPECT_TRUE(player().StageData().IsNightProperty.Value()) << "no day begins";
    EXPECT_TRUE(player().InGameData().IsStart) << "the saved run stays saved";
    EXPECT_EQ(player().Money().Value(), engine::BigInteger(50));
  }
}

}  // namespace
}  // namespace Quorvane
