// The battle scene carries its camera rig, the root's pause and resume reach its touch flag, and a run
// end runs the queue of what follows behind the fade.

#include <gtest/gtest.h>

#include "battle/PanAndZoom.h"
#include "battle/StandInScreens.h"
#include "engine/render/Camera.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

using BattleViewSceneTest = test::BattleGame;

TEST_F(BattleViewSceneTest, TheBattleCameraRigIsWiredAndAResumeClearsItsTouch) {
  Launch();
  ASSERT_NE(mode(), nullptr);
  PanAndZoom* rig = mode()->ingameCamera.Get();
  ASSERT_NE(rig, nullptr) << "the battle mode reaches its camera rig";
  EXPECT_EQ(rig->cam.Get(), mode()->MainCamera()) << "the rig drives the battle camera";
  StepSeconds(3.5);
  rig->isTouching = true;
  game->SetApplicationPause(true);
  StepSeconds(0.1);
  game->SetApplicationPause(false);
  StepSeconds(0.1);
  EXPECT_FALSE(rig->isTouching) << "a resume lets go of a press the pause interrupted";
}

TEST_F(BattleViewSceneTest, ARunEndOpensTheTrainingRoomBehindTheFadeOnce) {
  Launch();
  ASSERT_TRUE(StepUntil([this] { return player().StageData().IsStartBattle.Value(); }));
  StepSeconds(1.5);
  // Far enough for the training room and the journey, with the journey's tutorial seen already.
  StageData& stage = player().StageData();
  stage.StageIdx = 2;
  stage.HighScoreWave = 1;
  store()->Tutorial.push_back("1");
  store()->Tutorial.push_back("2");
  stageObject()->ReturnMainScreen();
  StepSeconds(2.5);
  EXPECT_TRUE(lobby().StageBrowserShown());
  EXPECT_TRUE(store()->IsClearTuto("3")) << "the training room's tutorial starts with the lobby";
  EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::TrainingOpen), 1);
  EXPECT_EQ(player().InGameData().CurInGameSpeedCount, 1);
  EXPECT_FALSE(store()->IsClearTuto("4")) << "its follow-up waits for stage 3";

  stageObject()->ReturnMainScreen();
  StepSeconds(2.5);
  EXPECT_EQ(store()->GetRecordCount(Config::RecordCountKeys::TrainingOpen), 1) << "the opening comes once";
}

}  // namespace
}  // namespace Quorvane
