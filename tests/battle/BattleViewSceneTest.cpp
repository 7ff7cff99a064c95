// The battle scene carries its camera rig, and the root's pause and resume reach its touch flag.

#include <gtest/gtest.h>

#include "battle/PanAndZoom.h"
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

}  // namespace
}  // namespace Quorvane
