// The battle scene's start-up, played headlessly from the first scene as the app plays it: a new player
// goes straight into stage 1's first battle, a returning player gets the lobby, and a player with an
// unfinished run is offered to continue it or to discard it.

#include <gtest/gtest.h>

#include <string>

#include "battle/InGameBattle.h"
#include "battle/PopupWelcomeBack.h"
#include "battle/StandInScreens.h"
#include "data/ProjectUtility.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

// Boots the whole game for each test and follows the launch to its outcome: a first battle, the
// lobby, or the offer to resume a run. Launch returns once the battle mode has its stage or has
// failed to load it, and the tests then step frames until the state they need appears. A second
// Launch in the same test starts a new process on the same data directory, so what carries over is
// what was saved. SaveUnfinishedRun uses this to prepare the resume tests.
class BattleStartUpTest : public test::BattleGame {
 protected:
  // A player who has fought before and left an interrupted run of stage 1 at wave 3: two pieces on the
  // board, food 4 bought twice and food 1 once, 120 money earned.
  void SaveUnfinishedRun() {
    Launch();
    // A new player's first battle starts by itself; the snapshot is written after that, so it
    // describes a player who has already fought.
    ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
    InGameData& snapshot = player().InGameData();
    snapshot.IsStart = true;
    snapshot.StartStageIdx = 1;
    snapshot.StartWaveIdx = 3;
    // Each entry is piece, board tile, level: {1, 5, 1} comes back as piece 1 on tile 5 at level
    // 1.
    snapshot.InGameWeaponList = {{1, 5, 1}, {2, 7, 2}};
    // Each entry is a food and how often it was bought, which becomes its level on a continue.
    snapshot.InGameFoodList = {{4, 2}, {1, 1}};
    player().Money().SetValue(engine::BigInteger(120));
    // The save is written off the frame's thread; the Shutdown at the start of the next Launch
    // waits for it before the engine goes.
    store()->Save(true);
  }

  // Null until the popup has been loaded in this launch. A loaded popup can still be hidden, so
  // tests that want it on screen also ask Shown.
  PopupWelcomeBack* WelcomeBack() const { return screens()->GetUI<PopupWelcomeBack>(); }
  std::string skinOf() const {
    // The stage and its scenery may both be absent; the placeholder text then makes a comparison
    // fail readably instead of reading through null.
    const engine::SkeletonFigure* figure = stageObject() != nullptr ? stageObject()->skeletonGraphic.Get() : nullptr;
    return figure != nullptr ? figure->skin() : std::string("(no scenery)");
  }
};

TEST_F(BattleStartUpTest, ANewPlayerGoesStraightIntoStageOnesFirstBattle) {
  // Set up before Launch so that errors logged during the boot are counted too.
  engine::LogCapture log;
  Launch();
  ASSERT_NE(stageObject(), nullptr) << "the battle scene's mode should have loaded its stage";
  EXPECT_TRUE(LoadingShown()) << "the first run starts while the loading overlay fades out";
  StepSeconds(3.5);  // the fade in, the run start and the fade out, and the overlay's slow hide (3 s)
  const StageData& stage = player().StageData();
  EXPECT_TRUE(stage.IsStartBattle.Value()) << "stage 1's first run should be on";
  EXPECT_EQ(stage.StartWaveStageIdx, 1);
  EXPECT_EQ(stage.WaveIdxProperty.Value(), 0) << "a run starts at night on wave 0";
  EXPECT_TRUE(stage.IsNightProperty.Value());
  EXPECT_EQ(stage.HighScoreWave, 1);
  EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::FirstStartBattleCount), 1);
  // Must hold before the loop below, which would check nothing if no such event had been recorded.
  ASSERT_EQ(test::CountEvents(events, "m_stage_start"), 1);
  for (const auto& e : events) {
    if (e.name != "m_stage_start") continue;
    ASSERT_EQ(e.params.size(), 1u);
    EXPECT_EQ(e.params[0].key, "stage");
    EXPECT_EQ(e.params[0].value, 1);
  }
  EXPECT_TRUE(prefs.HasKey("player_start_stagetime"));
  // On the very first run both times are written with the same value.
  EXPECT_EQ(prefs.GetString("player_first_start_stagetime"), prefs.GetString("player_start_stagetime"));
  EXPECT_TRUE(prefs.HasKey(ProjectUtility::SAVE_STAGE_CLEAR_TIME_KEY)) << "the first launch prepared stage 1";
  EXPECT_FALSE(LoadingShown()) << "the loading overlay goes once the queue has run";
  EXPECT_FALSE(lobby().StageBrowserShown()) << "a new player sees no lobby";
  EXPECT_TRUE(Shown<standin::PopupInGameMergeInventory>()) << "the first run opens the bag";
  EXPECT_FALSE(lobby().Fading()) << "the fade has cleared";
  EXPECT_EQ(skinOf(), "Dunes") << "the scenery wears stage 1's nation";
  EXPECT_FALSE(host()->inInitPopups());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the battle scene, its stage and screens load cleanly";
}

TEST_F(BattleStartUpTest, AReturningPlayerGetsTheStageBrowserAndTheTabBar) {
  Launch();
  ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
  store()->Save(true);
  // Launch empties the recorded events, so the first launch's m_stage_start does not count towards
  // the zero expected below.
  Launch();
  ASSERT_TRUE(StepUntil([this] { return !host()->inInitPopups(); }));
  EXPECT_TRUE(lobby().StageBrowserShown());
  EXPECT_TRUE(lobby().TabBarShown());
  EXPECT_FALSE(LoadingShown());
  // Time for a run or an offer to turn up late; without it the checks that nothing started could
  // pass too early.
  StepSeconds(3);
  EXPECT_FALSE(player().StageData().IsStartBattle.Value()) << "no run starts by itself";
  EXPECT_EQ(test::CountEvents(events, "m_stage_start"), 0);
  EXPECT_EQ(WelcomeBack(), nullptr) << "no unfinished run, no offer";
}

TEST_F(BattleStartUpTest, AnUnfinishedRunIsOfferedAfterTheLobbyAndContinuesItsWaveAndBoard) {
  SaveUnfinishedRun();
  engine::LogCapture log;
  Launch();
  // Loaded and shown are both awaited, since a click needs the popup on screen.
  ASSERT_TRUE(StepUntil([this] { return WelcomeBack() != nullptr && Shown<PopupWelcomeBack>(); }));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(lobby().StageBrowserShown()) << "the offer comes after the lobby";
  EXPECT_FALSE(LoadingShown()) << "and after the loading overlay has gone";
  ASSERT_NE(WelcomeBack()->WaveText.Get(), nullptr);
  EXPECT_EQ(WelcomeBack()->WaveText->text, "Wave 3");

  // Takes the click through the event system, so the popup's own button wiring is tested along
  // with the continue.
  ASSERT_TRUE(engine::EventSystem::Instance().ClickOn(WelcomeBack()->RestartBtn->gameObject()));
  StepSeconds(2.5);
  EXPECT_FALSE(Shown<PopupWelcomeBack>());
  const StageData& stage = player().StageData();
  EXPECT_TRUE(stage.IsStartBattle.Value());
  // A fresh run would be on wave 0 at night; wave 3 by day shows that the snapshot was used.
  EXPECT_EQ(stage.WaveIdxProperty.Value(), 3) << "the saved wave starts again";
  EXPECT_FALSE(stage.IsNightProperty.Value()) << "by day";
  EXPECT_EQ(stage.StartWaveStageIdx, 1);
  const auto& board = player().BagData().EquipWeaponList;
  // Stops the test on a wrong count, because the lines below index the list. The pieces are
  // expected in the order they were saved.
  ASSERT_EQ(board.Count(), 2u) << "the saved pieces are back on the board";
  EXPECT_EQ(board[0]->WeaponIdx, 1);
  EXPECT_EQ(board[0]->Level(), 1);
  EXPECT_EQ(board[0]->EquipTileOrder, 5);
  EXPECT_EQ(board[1]->WeaponIdx, 2);
  EXPECT_EQ(board[1]->EquipTileOrder, 7);
  const auto& foods = player().FoodDataGroup().FoodDataList;
  ASSERT_EQ(foods.Count(), 2u);
  EXPECT_EQ(foods[0]->FoodIdx, 4);
  EXPECT_EQ(foods[0]->FoodLevel(), 2) << "a food bought twice comes back at level 2";
  EXPECT_EQ(foods[1]->FoodIdx, 1);
  EXPECT_EQ(player().Money().Value(), engine::BigInteger(120)) << "a continue keeps the run's money";
  EXPECT_TRUE(player().InGameData().IsStart) << "the snapshot stays until the run ends";
  EXPECT_FALSE(lobby().StageBrowserShown()) << "the continue hides the lobby";
  EXPECT_TRUE(Shown<standin::PopupInGameMergeInventory>());
}

TEST_F(BattleStartUpTest, DiscardingAnUnfinishedRunClearsItFromTheSave) {
  SaveUnfinishedRun();
  Launch();
  ASSERT_TRUE(StepUntil([this] { return WelcomeBack() != nullptr && Shown<PopupWelcomeBack>(); }));
  // CloseBtn and closeBtn are two different buttons of this popup; this one is the popup's
  // explicit discard, and the next test clicks the other.
  ASSERT_TRUE(engine::EventSystem::Instance().ClickOn(WelcomeBack()->CloseBtn->gameObject()));
  StepSeconds(0.5);
  EXPECT_FALSE(Shown<PopupWelcomeBack>());
  EXPECT_FALSE(player().InGameData().IsStart);
  EXPECT_FALSE(player().StageData().IsStartBattle.Value()) << "a discard starts nothing";
  root()->OnApplicationPause(true);  // the app goes to the background: the root saves at once

  // The checks above read memory; this launch reads the file again and so shows that the discard
  // reached the disk.
  Launch();
  ASSERT_TRUE(StepUntil([this] { return !host()->inInitPopups(); }));
  EXPECT_FALSE(player().InGameData().IsStart) << "the saved file holds no unfinished run";
  // The lists must go along with the flag, or the old board and foods would remain in the save.
  EXPECT_TRUE(player().InGameData().InGameWeaponList.empty());
  EXPECT_TRUE(player().InGameData().InGameFoodList.empty());
  // The popup queue is already done here; the extra second leaves room for an offer that comes
  // late.
  StepSeconds(1);
  EXPECT_EQ(WelcomeBack(), nullptr) << "a discarded run is not offered again";
}

TEST_F(BattleStartUpTest, TheBaseCloseButtonDiscardsToo) {
  SaveUnfinishedRun();
  Launch();
  ASSERT_TRUE(StepUntil([this] { return WelcomeBack() != nullptr && Shown<PopupWelcomeBack>(); }));
  ASSERT_TRUE(engine::EventSystem::Instance().ClickOn(WelcomeBack()->closeBtn->gameObject()));
  StepSeconds(0.5);
  EXPECT_FALSE(player().InGameData().IsStart);
  // The launch's popup queue stays open while the offer is up, so a close that did not report back
  // would leave it waiting.
  EXPECT_FALSE(host()->inInitPopups()) << "closing the offer ends the queue";
}

TEST_F(BattleStartUpTest, WithTheStartAdGateOpenTheFirstBattleStillOpensTheBag) {
  engine::test::TempDir copy;
  std::filesystem::copy(DUNECRAWL_SOURCE_ASSETS, copy.path() / "assets", std::filesystem::copy_options::recursive);
  // The start-ad gate (18) open from stage 1 on, before any wave.
  copy.Write("assets/tables/ContentsOpen.csv", "idx,stage,wave,name,desc,reward_idx,reward_value\n18,1,0,a,b,0,0\n");
  const std::string assets = (copy.path() / "assets").string();
  Launch(assets);
  StepSeconds(2.5);
  ASSERT_TRUE(player().StageData().IsStartBattle.Value());
  EXPECT_TRUE(Shown<standin::PopupInGameMergeInventory>()) << "the first run can always be played";
  EXPECT_FALSE(Shown<standin::PopupStartBuff>()) << "the first battle offers no start buff";

  // Any later run with the gate open offers the start buff first; closing it opens the bag.
  stageObject()->ReturnMainScreen();
  StepSeconds(2.5);
  // The bag from the first battle must be gone, or the last check could pass on that one instead
  // of the bag this run opens.
  ASSERT_FALSE(Shown<standin::PopupInGameMergeInventory>());
  stageObject()->FirstStartWave(1, nullptr);
  StepSeconds(1.2);
  EXPECT_TRUE(Shown<standin::PopupStartBuff>());
  EXPECT_FALSE(Shown<standin::PopupInGameMergeInventory>());
  // Hiding the start buff is what lets the run go on to the bag; until then the bag stays closed,
  // as checked just above.
  screens()->GetUI<standin::PopupStartBuff>()->Hide();
  StepSeconds(0.2);
  EXPECT_TRUE(Shown<standin::PopupInGameMergeInventory>());
}

TEST_F(BattleStartUpTest, AStageTemplateWithoutItsStageIsReportedAndNothingWaitsForIt) {
  engine::test::TempDir copy;
  std::filesystem::copy(DUNECRAWL_SOURCE_ASSETS, copy.path() / "assets", std::filesystem::copy_options::recursive);
  // The template still loads but has no components, so the mode finds no stage on it. Launch then
  // stops waiting through StageLoadFailed instead of using up its 900 frames.
  copy.Write("assets/templates/BaseStage.json", R"({ "name": "BaseStage", "components": [] })");
  engine::LogCapture log;
  Launch((copy.path() / "assets").string());
  ASSERT_NE(mode(), nullptr);
  EXPECT_TRUE(mode()->StageLoadFailed());
  StepSeconds(1);
  EXPECT_FALSE(host()->WaitsForFirstBattle()) << "the first battle stops waiting for a stage that cannot come";
  size_t reports = 0;
  for (const auto& line : log.Lines()) {
    // Counts just the errors that name the template in quotes. About 60 frames have passed since
    // the failure, so a report repeated per frame would push the count far above one.
    if (line.level == engine::LogLevel::Error && line.message.find("\"BaseStage\"") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 1u) << "the fault is reported once";
  EXPECT_FALSE(player().StageData().IsStartBattle.Value());
}

TEST_F(BattleStartUpTest, TheBattleSceneOpenedBeforeTheRootStartsTheRootAndRunsOnce) {
  // Launch would open the first scene, so the test does its steps by hand. Register comes before
  // the engine because the scene's components can be built only once their factories are known.
  Register();
  game = std::make_unique<engine::Engine>();
  game->scenes().LoadSceneAsync("InGameTycoon", engine::LoadSceneMode::Single);
  ASSERT_TRUE(StepUntil([this] { return stageObject() != nullptr; }, 900));
  StepSeconds(2.5);
  // The battle scene is loaded twice here, by the test and by the boot; if both copies registered,
  // the start would be recorded twice.
  EXPECT_EQ(test::CountEvents(events, "m_stage_start"), 1) << "only the copy loaded by the boot registers";
  EXPECT_TRUE(player().StageData().IsStartBattle.Value());
}

}  // namespace
}  // namespace Quorvane
