// The lobby's fade and small screen utilities: the fade's timing on real time and its waiting actions,
// the HUD rectangle placed by play mode, and the full-screen screens that stop the battle camera.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleServices.h"
#include "battle/GameSpeedSystem.h"
#include "battle/InGameMode.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "lobby/FullScreenUI.h"
#include "lobby/HudPositionChange.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace Quorvane {
namespace {

// Boots a whole game for each test and moves it frame by frame, so a wait is checked by stepping
// to just before its end and then just past it. The fade tests hand a callback to the lobby
// service or press start, then watch when the step runs and when PageFade goes away. The other two
// add a component to a new object and read its effect on a rectangle or on the battle camera.
class LobbyFadeTest : public test::LobbyGame {
 protected:
  // Looked up on each call, because every launch resets the process and a kept reference could
  // belong to an earlier boot.
  static IBattleLobbyScreens& lobby() { return BattleServices::Get().Service<IBattleLobbyScreens>(); }
};

TEST_F(LobbyFadeTest, TheFadeCoversRunsItsStepAndClearsOnRealTimeWhileTheGameIsPaused) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  RootSystemOf<GameSpeedSystem>()->CurGameSpeedValue.SetValue(0.0f);
  // One frame carries the new speed over to the engine's time scale; the fade must start only
  // after that.
  StepFrames(1);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f) << "the game clock is stopped";
  bool ran = false;
  lobby().Fade([&] { ran = true; });
  StepSeconds(0.9);
  EXPECT_FALSE(ran) << "the step waits for the full cover";
  ASSERT_TRUE(Shown<PageFade>());
  // 0.9 + 0.2 = 1.1 seconds, so the step has to run between those two points.
  StepSeconds(0.2);
  EXPECT_TRUE(ran) << "a paused game still reaches the full cover";
  StepSeconds(1.1);
  EXPECT_FALSE(Shown<PageFade>()) << "and clears";
  RootSystemOf<GameSpeedSystem>()->CurGameSpeedValue.SetValue(1.0f);
}

TEST_F(LobbyFadeTest, ASecondFadeBeforeFullCoverStillRunsTheFirstStepAndGivesTheStartButtonBack) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  std::vector<std::string> ran;
  browser()->OnClickStart();
  ASSERT_FALSE(browser()->StartBtn->interactable);
  StepSeconds(0.5);
  lobby().Fade([&] { ran.push_back("second"); });
  // Now 1.1 seconds after the first fade but only 0.6 after the second; a cover that had not
  // restarted would have run its steps already.
  StepSeconds(0.6);
  EXPECT_TRUE(ran.empty()) << "the second fade starts the cover again";
  StepSeconds(0.5);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_TRUE(stage().IsStartBattle.Value()) << "the first fade's run start still happened";
  EXPECT_TRUE(browser()->StartBtn->interactable) << "the start button is never left off";
  EXPECT_EQ(screens()->GetUI<PageFade>()->PendingActions(), 0u);
  StepSeconds(1.1);
  EXPECT_FALSE(Shown<PageFade>());
}

TEST_F(LobbyFadeTest, AHudRectangleTakesItsPlaceByPlayModeHalfASecondAfterItStarts) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  const struct {
    GameType mode;
    engine::Vec2 expected;
  } cases[] = {{GameType::Main, {10, 20}}, {GameType::Event, {-30, 40}}, {GameType::Travel, {-30, 40}}};
  const GameType before = GameRoot::GetInstance()->CurGameType;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameRoot::GetInstance()->CurGameType = c.mode;
    // A new object for each mode, created after the mode is set, so that each wait starts from
    // zero and the move is seen from {1, 2}.
    engine::GameObject* object = engine::GameObject::Create("Hud");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({1, 2});
    auto* mover = object->AddComponent<HudPositionChange>();
    mover->MainVec = {10, 20, 99};
    mover->SeasonalVec = {-30, 40, 99};
    StepSeconds(0.4);
    EXPECT_EQ(rect->anchoredPosition().x, 1) << "it waits half a second";
    StepSeconds(0.2);
    EXPECT_EQ(rect->anchoredPosition().x, c.expected.x);
    EXPECT_EQ(rect->anchoredPosition().y, c.expected.y);
    engine::Object::Destroy(object);
  }
  GameRoot::GetInstance()->CurGameType = before;
}

// Adds nothing of its own, so the test sees FullScreenUI's behaviour alone.
class CoveringScreen final : public FullScreenUI {};

TEST_F(LobbyFadeTest, AFullScreenScreenStopsTheBattleCameraWhileItIsShown) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  InGameMode* mode = host()->GetInGame<InGameMode>();
  ASSERT_NE(mode, nullptr);
  engine::Camera* camera = mode->MainCamera();
  ASSERT_NE(camera, nullptr) << "the battle scene's mode has its camera";
  engine::GameObject* object = engine::GameObject::Create("Covering");
  auto* screen = object->AddComponent<CoveringScreen>();
  EXPECT_FALSE(camera->enabled()) << "shown at once without an animator";
  screen->Hide();
  EXPECT_TRUE(camera->enabled());
}

}  // namespace
}  // namespace Quorvane
