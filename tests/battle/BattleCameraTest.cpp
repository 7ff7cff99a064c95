// The battle camera's rig: which presses count as taps on battle objects, the touch flag, the shakes'
// return height and the bounds; and the bending switch's renderer globals.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/BagScreensStandIn.h"
#include "battle/BendingManager.h"
#include "battle/IBagScreens.h"
#include "battle/PanAndZoom.h"
#include "core/presentation/ClickCallback.h"
#include "engine/input/EventSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/BattleTestSupport.h"

namespace Quorvane {
namespace {

constexpr double kFrame = 1.0 / 60.0;
const engine::Vec2 kCentre{375, 667};  // the screen point of the world origin

// The bag screen as far as the camera asks: whether it is loaded and its button state.
class BagState final : public IBagScreens {
 public:
  // While this is false, a shake leaves the rig where it stands, whatever state says.
  bool loaded = true;
  // Picks the height a shake returns to: Close gives the host's camera_open_bag, and the other
  // three states tried below give camera_close_bag.
  BtnState state = BtnState::Open;

  void OpenMergeInventoryInit() override {}
  void OpenMergeInventoryReStart() override {}
  bool IsMergeInventoryLoaded() const override { return loaded; }
  void HideMergeInventory() override {}
  void NightOpenBag(bool) override {}
  void EnemyKillAddWeapon(int32_t, int32_t) override {}
  void SetSelectWeapon(int32_t, int32_t) override {}
  void SetFirstStart() override {}
  BtnState CurBtnState() const override { return state; }
  void OpenStartBuff(std::function<void()>) override {}
  void OpenTutorialInGameMerge(std::function<void()>) override {}
  void OpenSuppliesSelected(std::function<void()>) override {}
  void OpenWaveShop(std::function<void()>) override {}
  void OpenRevival() override {}
  void OpenStageResult(bool) override {}
  void HideRunPopups() override {}
};

class BattleCameraTest : public test::BattleSystemsWorld {
 protected:
  void SetUp() override {
    BattleSystemsWorld::SetUp();
    // No boot: the frames these tests step are the camera's own.
    root->gameObject()->SetActive(false);
    rig = engine::GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    camera = rig->AddComponent<engine::Camera>();
    pan = rig->AddComponent<PanAndZoom>();
    pan->cam = camera;
    // The enemy is never moved from the world origin, so a press at kCentre lands on its collider.
    enemy = engine::GameObject::Create("Enemy");
    enemy->SetTag("Enemy");
    enemy->AddComponent<engine::BoxCollider2D>();
    auto* callback = enemy->AddComponent<ClickCallback>();
    callback->targetTagName = "Enemy";
    callback->OnCallback.AddListener([this](const engine::MessageArg&) { ++clicks; });
    // One frame passes before a test sends input, so the rig and the enemy are already running at
    // the first press.
    engine.StepFrame(kFrame);
  }
  void TearDown() override {
    // The bag is a member of this fixture and dies with it, so the process-wide services must let
    // go of it first. This also runs after tests that never registered it.
    BattleServices::Get().Withdraw<IBagScreens>(&bag);
    BattleSystemsWorld::TearDown();
  }

  // A press at from, moved to `to`, released after `seconds` of frames.
  void Press(engine::Vec2 from, engine::Vec2 to, double seconds, int pointer = 0) {
    events().PointerDown(pointer, from);
    engine.StepFrame(kFrame);
    events().PointerMove(pointer, to);
    // The frame stepped after PointerDown counts towards the hold, so t starts at one frame. For
    // 0.2 s that makes 1 + 11 = 12 frames; for 0.41 s it makes 1 + 24 = 25 frames, about 0.417 s.
    // The 1e-9 keeps rounding in the summed t from adding a frame.
    for (double t = kFrame; t < seconds - 1e-9; t += kFrame) engine.StepFrame(kFrame);
    events().PointerUp(pointer, to);
    engine.StepFrame(kFrame);
  }
  void Step(double seconds) {
    // Rounds up to whole frames: 0.05 s steps 3 frames and 0.35 s steps 21.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.StepFrame(kFrame);
  }
  // A button-sized UI element over the screen point.
  void UiOver(engine::Vec2 point) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* button = engine::GameObject::Create("Button", canvas);
    auto* image = button->AddComponent<engine::Image>();
    auto* rect = image->rectTransform();
    // With both anchors in the canvas's lower left corner, the anchored position is counted from
    // there, so a screen point can be passed on unchanged.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({200, 120});
    rect->SetAnchoredPosition(point);
  }
  static engine::EventSystem& events() { return engine::EventSystem::Instance(); }

  engine::GameObject* rig = nullptr;
  engine::Camera* camera = nullptr;
  PanAndZoom* pan = nullptr;
  engine::GameObject* enemy = nullptr;
  int clicks = 0;
  BagState bag;
};

TEST_F(BattleCameraTest, OnlyShortStillTapsOffTheUiReachTheObjectsClickCallback) {
  struct Case {
    const char* name;
    double seconds;
    float travel;
    bool overUi;
    // The count expected after this one press; the loop sets the fixture's clicks back to 0 before
    // each case.
    int clicks;
  };
  // The travel cases sit on both sides of the limit, 59 px still tapping and 61 px not. Each
  // failing case breaks one condition alone, so a failure names the check that changed.
  const Case cases[] = {
      {"a short still tap", 0.2, 0, false, 1},  {"a tap that moved less than the limit", 0.2, 59, false, 1},
      {"a press of 0.41 s", 0.41, 0, false, 0}, {"a press that travelled 61 px", 0.2, 61, false, 0},
      {"a tap over a button", 0.2, 0, true, 0},  // last: its button stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    if (c.overUi) UiOver(kCentre);
    Press(kCentre, {kCentre.x + c.travel, kCentre.y}, c.seconds);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(pan->isTouching) << "the release ends the touch";
  }
}

TEST_F(BattleCameraTest, APressOverTheUiDoesNotTouchUnlessUiIsIgnoredAndThenTapsDoNothing) {
  UiOver(kCentre);
  // This press and the next are as short and still as a tap that counts, so the zero clicks at the
  // end covers both the blocked press and the ignoreUI one.
  events().PointerDown(0, kCentre);
  engine.StepFrame(kFrame);
  EXPECT_FALSE(pan->isTouching) << "a press on a button does not hold the battle view";
  events().PointerUp(0, kCentre);
  engine.StepFrame(kFrame);

  pan->ignoreUI = true;
  events().PointerDown(0, kCentre);
  engine.StepFrame(kFrame);
  EXPECT_TRUE(pan->isTouching) << "with ignoreUI a press over the UI counts";
  events().PointerUp(0, kCentre);
  engine.StepFrame(kFrame);
  EXPECT_EQ(clicks, 0) << "but taps do nothing";
  EXPECT_TRUE(PanAndZoom::IsPointerOverUI(kCentre)) << "the battle has no \"Train\" layer: every UI hit blocks";
}

TEST_F(BattleCameraTest, TwoFingersKeepTheTouchUntilAFrameWithNoFinger) {
  // Switches the rig from mouse input to the touch path, which follows several pointers.
  pan->useMouse = false;
  const engine::Vec2 second{kCentre.x + 100, kCentre.y};
  events().PointerDown(0, kCentre);
  engine.StepFrame(kFrame);
  EXPECT_TRUE(pan->isTouching);
  events().PointerDown(1, second);
  // Two frames with both fingers down show that the touch survives the frame the second finger
  // arrives in and the one after it.
  engine.StepFrame(kFrame);
  engine.StepFrame(kFrame);
  EXPECT_TRUE(pan->isTouching) << "a second finger keeps the touch";
  events().PointerUp(0, kCentre);
  events().PointerUp(1, second);
  engine.StepFrame(kFrame);
  EXPECT_TRUE(pan->isTouching) << "both lifted in one frame: unchanged until a frame with no finger";
  engine.StepFrame(kFrame);
  EXPECT_FALSE(pan->isTouching);
  EXPECT_EQ(clicks, 0) << "two fingers never tap";

  // Shows that the two-finger gesture leaves nothing behind that would block the next tap.
  Press(kCentre, kCentre, 0.1);
  EXPECT_EQ(clicks, 1) << "a single finger taps on the touch path";
}

TEST_F(BattleCameraTest, AShakeReturnsTheRigToTheBagStatesHeight) {
  BattleServices::Get().Register<IBagScreens>(&bag);
  InGameSystem* host = System<InGameSystem>();
  ASSERT_NE(host, nullptr);
  // Three different heights, so the result tells which field was read. No case expects 4.0:
  // NightOpen returns to camera_close_bag's 1.0 as well.
  host->camera_open_bag = 2.5f;
  host->camera_close_bag = 1.0f;
  host->camera_open_night = 4.0f;
  using State = IBagScreens::BtnState;
  const std::pair<State, float> cases[] = {
      {State::Close, 2.5f}, {State::Open, 1.0f}, {State::NightSkip, 1.0f}, {State::NightOpen, 1.0f}};
  for (const auto& [state, height] : cases) {
    bag.state = state;
    // Each case starts at height 7, which is none of the expected heights, so the rig can match
    // only if the shake itself put it there.
    rig->transform()->SetLocalPosition({0, 7, -10});
    pan->CamShake();
    Step(0.05);
    EXPECT_NE(rig->transform()->localPosition().y, height) << "still shaking";
    // With the 0.05 s above this makes 9 frames, 0.15 s in all, by which time the shake must have
    // ended and set x back to 0.
    Step(0.1);
    const engine::Vec3 p = rig->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, height) << "state " << static_cast<int>(state);
    EXPECT_FLOAT_EQ(p.z, -10);
  }
  bag.state = State::Close;
  pan->SelectCamShake(0.3f, 0.35f, 10, 15);
  Step(0.35);
  EXPECT_FLOAT_EQ(rig->transform()->localPosition().y, 2.5f);

  // The state is still Close, so a shake that ignored loaded would end at 2.5 instead of staying
  // at 7.
  bag.loaded = false;
  rig->transform()->SetLocalPosition({0, 7, -10});
  pan->CamShake();
  pan->SelectCamShake(0.3f, 0.35f, 10, 15);
  Step(0.4);
  EXPECT_FLOAT_EQ(rig->transform()->localPosition().y, 7) << "without the bag screen nothing shakes";
}

TEST_F(BattleCameraTest, TheBoundsClampOnlyWhenSwitchedOn) {
  const engine::Vec3 corner = camera->ScreenToWorldPoint({0, 0, 0});
  const engine::Vec3 centre = camera->ScreenToWorldPoint({375, 667, 0});
  // Half the view's width and height in world units, measured from the screen's centre to its
  // lower left corner. The clamp keeps the view's edges inside the bounds, not just the rig's
  // position, so the expected values are shifted by these halves.
  const float hw = centre.x - corner.x;
  const float hh = centre.y - corner.y;
  rig->transform()->SetPosition({200, -200, -10});
  engine.StepFrame(kFrame);
  EXPECT_FLOAT_EQ(rig->transform()->position().x, 200) << "useBounds is off by default";

  pan->useBounds = true;
  engine.StepFrame(kFrame);
  engine::Vec3 p = rig->transform()->position();
  // The default bounds reach 150 to the right and -150 at the bottom: from (200, -200) the view's
  // right edge is pulled back to 150 and its lower edge up to -150.
  EXPECT_FLOAT_EQ(p.x, 150 - hw);
  EXPECT_FLOAT_EQ(p.y, -150 + hh);
  EXPECT_FLOAT_EQ(p.z, -10);

  pan->boundMinX = -1;
  pan->boundMaxX = 1;  // narrower than the view: the lower bound wins, frame after frame
  // Both limits cannot hold here: the upper one asks for x = 1 - hw, the lower for x = -1 + hw.
  // Several frames show that the rig settles on the second and does not jump between them.
  for (int frame = 0; frame < 3; ++frame) {
    engine.StepFrame(kFrame);
    EXPECT_NEAR(rig->transform()->position().x, -1 + hw, 1e-4f) << "frame " << frame;
  }
}

TEST_F(BattleCameraTest, TheRootsTouchClearReachesTheRig) {
  events().PointerDown(0, kCentre);
  engine.StepFrame(kFrame);
  ASSERT_TRUE(pan->isTouching);
  engine::GameObject* modeObject = engine::GameObject::Create("Mode");
  // The object stays inactive, so the mode is just a holder for the camera reference and does not
  // start up as a real mode would.
  modeObject->SetActive(false);
  InGameMode* mode = modeObject->AddComponent<InGameMode>();
  mode->ingameCamera = pan;
  System<InGameSystem>()->RegisteInGame(mode);
  // The pointer is still down and no frame is stepped afterwards, so the flag can drop only
  // through this call, which goes from the host service to the registered mode and on to its
  // ingameCamera.
  RootServices::Get().Service<IInGameHost>().ClearBattleTouch();
  EXPECT_FALSE(pan->isTouching);
}

TEST(BendingManagerTest, TheSwitchSetsTheRenderersKeywordsAndAmount) {
  engine::Engine engine;
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Instance();
  EXPECT_FALSE(globals.IsKeywordEnabled(BendingManager::BENDING_FEATURE));
  // Switched on beforehand, so the check below proves that the component turns the planet keyword
  // off rather than merely leaving it alone.
  globals.EnableKeyword(BendingManager::PLANET_FEATURE);
  auto* object = engine::GameObject::Create("Bending");
  auto* bending = object->AddComponent<BendingManager>();
  EXPECT_TRUE(globals.IsKeywordEnabled(BendingManager::BENDING_FEATURE));
  EXPECT_FALSE(globals.IsKeywordEnabled(BendingManager::PLANET_FEATURE)) << "the planet variant is off by default";
  EXPECT_FLOAT_EQ(globals.GetGlobalFloat(BendingManager::BENDING_AMOUNT()), 0.015f);
  EXPECT_EQ(BendingManager::BENDING_AMOUNT(), engine::ShaderGlobals::PropertyToID("_BendingAmount"));

  bending->bendingAmount = 0.04f;
  // A changed amount goes out with the next frame, whereas the keywords and the first amount were
  // set as soon as the component was added.
  engine.StepFrame(kFrame);
  EXPECT_FLOAT_EQ(globals.GetGlobalFloat(BendingManager::BENDING_AMOUNT()), 0.04f) << "a new amount is sent";
  EXPECT_FLOAT_EQ(bending->prevAmount(), 0.04f);

  auto* planetObject = engine::GameObject::Create("Planet");
  // Adding the component to an active object would apply the switch at once, before enablePlanet
  // could be set. Inactive first, then activated, it reads the flag as true.
  planetObject->SetActive(false);
  auto* planet = planetObject->AddComponent<BendingManager>();
  planet->enablePlanet = true;
  planetObject->SetActive(true);
  EXPECT_TRUE(globals.IsKeywordEnabled(BendingManager::PLANET_FEATURE));
}

}  // namespace
}  // namespace Quorvane
