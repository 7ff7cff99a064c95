/*
 * Drives press feedback and particle speed through a real engine under changed time scales. The
 * fixture pauses the game, builds a scaled button and sends pointer events; frames are then
 * stepped by hand and the transform read back. The time scale is set through static calls, so both
 * the fixture and the particle test put it back to 1.
 */
#include <gtest/gtest.h>

#include "core/presentation/ButtonScale.h"
#include "core/presentation/ParticleNoneTimeScaleComponent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Quorvane {
namespace {

// A 200 x 100 button at the canvas's lower left with press feedback, in a paused game.
class ButtonScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetTimeScale(0);
    button = engine::test::MakeButton(canvas, "OkBtn", {0, 0, 200, 100}, nullptr)->gameObject();
    // Set before the feedback is added, so 2 is the size it has to return to and 1.8 (2 x 0.9) the
    // pressed size.
    button->transform()->SetLocalScale({2, 2, 1});
    feedback = button->AddComponent<ButtonScale>();
  }
  void TearDown() override { engine::Time::SetTimeScale(1); }
  float ScaleAfter(int frames) {
    for (int i = 0; i < frames; ++i) engine.StepFrame(0.05);
    return button->transform()->localScale().x;
  }

  // Declared before canvas, whose initializer already creates objects and so needs a running
  // engine.
  engine::Engine engine;
  engine::GameObject* canvas = engine::test::MakeCanvas("Canvas");
  engine::GameObject* button = nullptr;
  ButtonScale* feedback = nullptr;
};

TEST_F(ButtonScaleTest, PressDragOffDragBackAndReleaseScaleTheButtonWhileTheGameIsPaused) {
  engine::EventSystem& events = engine::EventSystem::Instance();
  events.PointerDown(0, {100, 50});
  EXPECT_NEAR(ScaleAfter(1), 1.9f, 1e-3) << "half-way through the 0.1 s press on unscaled time";
  EXPECT_NEAR(ScaleAfter(2), 1.8f, 1e-4) << "pressed: the recorded scale times 0.9";
  EXPECT_FLOAT_EQ(button->transform()->localScale().z, 1);

  events.PointerMove(0, {500, 50});
  EXPECT_FLOAT_EQ(ScaleAfter(3), 2) << "dragged off, it springs back";
  events.PointerMove(0, {120, 60});
  EXPECT_NEAR(ScaleAfter(3), 1.8f, 1e-4) << "and down again when dragged back on";
  events.PointerMove(0, {500, 50});
  events.PointerUp(0, {500, 50});
  EXPECT_FLOAT_EQ(ScaleAfter(3), 2) << "released anywhere, it is back at its size";
}

TEST_F(ButtonScaleTest, HidingAPressedButtonPutsItsScaleBackAtOnce) {
  engine::EventSystem::Instance().PointerDown(0, {100, 50});
  // Three frames make 0.15 s, past the 0.1 s press, so the button is hidden while fully shrunk.
  ScaleAfter(3);
  button->SetActive(false);
  EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2);
}

TEST_F(ButtonScaleTest, OnAnObjectWithoutAButtonItRemovesItself) {
  engine::GameObject* plain = engine::test::MakeImage(canvas, "Icon", {300, 0, 100, 100})->gameObject();
  plain->AddComponent<ButtonScale>();
  engine.StepFrame(0.05);
  EXPECT_EQ(plain->GetComponent<ButtonScale>(), nullptr);
  // Inside the image (x 300 to 400); working feedback would show 0.95 after this half press.
  engine::EventSystem::Instance().PointerDown(0, {350, 50});
  engine.StepFrame(0.05);
  EXPECT_FLOAT_EQ(plain->transform()->localScale().x, 1);
}

TEST(ParticleNoneTimeScaleTest, EnablingSetsTheSpeedThatCancelsTheTimeScaleAndAPauseNeverDividesByZero) {
  struct Case {
    float timeScale;
    float speed;
  };
  const Case cases[] = {{2, 0.5f}, {0.5f, 2}, {1, 1}, {0, 1}};
  engine::Engine engine;
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.timeScale);
    engine::GameObject* o = engine::GameObject::Create("Sparks");
    // Kept inactive until particlelist is filled, so that the enabling under test finds the
    // particles in it.
    o->SetActive(false);
    auto* particles = o->AddComponent<engine::ParticleSystem>();
    o->AddComponent<ParticleNoneTimeScaleComponent>()->particlelist = {particles};
    o->SetActive(true);
    EXPECT_FLOAT_EQ(particles->simulationSpeed, c.speed) << "time scale " << c.timeScale;
  }
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Quorvane
