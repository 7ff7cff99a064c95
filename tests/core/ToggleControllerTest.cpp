/*
 * Drives ToggleController switches frame by frame on a test canvas and checks knob position,
 * colours, icon fading and the moment the listener hears of the change. Make builds a complete
 * switch, Frames advances the engine in steps of 0.03 s, and the listener's calls gather in heard.
 * The progress of a switch is the static ToggleController::t, shared by all switches. Each
 * animated part adds 5 x 0.03 = 0.15 to it per frame, so the number of parts decides how many
 * frames a switch takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/presentation/ToggleController.h"
#include "engine/input/EventSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Quorvane {
namespace {

const engine::Color kOn{0.4f, 0.73f, 0.42f};
const engine::Color kOff{0.3f, 0.3f, 0.3f};

// Switches with a 200 px track, an 80 px knob and a 10 px offset (so the knob rests at +-50), speed 5.
class ToggleControllerTest : public ::testing::Test {
 protected:
  ToggleController* Make(const std::string& name, float y, bool on) {
    engine::Image* track = engine::test::MakeImage(canvas, name, {0, y, 200, 80});
    engine::GameObject* o = track->gameObject();
    // Kept inactive while it is built, so the components wake with their references and settings
    // in place.
    o->SetActive(false);
    auto* button = o->AddComponent<engine::Button>();
    engine::Image* knob = engine::test::MakeImage(o, "Knob", {0, 0, 80, 80});
    // The knob must not catch the pointer, or a tap on it would not land on the track that carries
    // the button.
    knob->SetRaycastTarget(false);
    auto* toggle = o->AddComponent<ToggleController>();
    toggle->toggleBgImage = track;
    toggle->toggle = track->rectTransform();
    toggle->toggleBtn = button;
    toggle->handle = knob->gameObject();
    toggle->handleTransform = knob->rectTransform();
    toggle->handleOffset = 10;
    toggle->onColorBg = kOn;
    toggle->offColorBg = kOff;
    toggle->speed = 5;
    // Init comes before the listener is set, so the starting state cannot end up in heard.
    toggle->Init(on);
    toggle->setToggleListener([this, name](bool v) { heard.push_back(name + (v ? ":on" : ":off")); });
    o->SetActive(true);
    return toggle;
  }
  // The resting place is half the track less half the knob less the offset: 100 - 40 - 10 = 50, to
  // the right for on and to the left for off.
  static float KnobX(const ToggleController* t) { return t->handleTransform->localPosition().x; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.03);
  }

  // Must stay above canvas: members are initialised in this order, and the canvas is built inside
  // the engine.
  engine::Engine engine;
  engine::GameObject* canvas = engine::test::MakeCanvas("Canvas");
  std::vector<std::string> heard;
};

TEST_F(ToggleControllerTest, ATapAnimatesTheTrackAndKnobThenFlipsTheStateAndTellsTheListener) {
  ToggleController* music = Make("Music", 0, true);
  Frames(1);
  EXPECT_FLOAT_EQ(KnobX(music), 50) << "on rests right";
  EXPECT_EQ(music->toggleBgImage->color, kOn);

  engine::EventSystem::Instance().ClickAt({100, 40});
  Frames(2);  // the click lands, then one frame of switching: 2 x 5 x 0.03 = 0.3
  EXPECT_NEAR(KnobX(music), 50 - 100 * 0.3f, 1e-3);
  EXPECT_TRUE(heard.empty());
  Frames(2);
  EXPECT_TRUE(heard.empty()) << "0.9 is not past 1";
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Music:off"}));
  EXPECT_FALSE(music->isOn);
  EXPECT_EQ(ToggleController::t, 0) << "the shared progress starts again from 0";
}

TEST_F(ToggleControllerTest, APausedGameHoldsTheSwitch) {
  ToggleController* sound = Make("Sound", 0, false);
  Frames(1);
  EXPECT_FLOAT_EQ(KnobX(sound), -50);
  engine::Time::SetTimeScale(0);
  // Starts the switch directly, without a click, so no frame is spent on input.
  sound->Switching();
  Frames(10);
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(KnobX(sound), -50);
  engine::Time::SetTimeScale(1);
  // At 0.3 a frame the progress runs 0.3, 0.6, 0.9, 1.2. Ending on the fourth frame shows that the
  // ten paused frames added nothing.
  Frames(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"Sound:on"}));
  EXPECT_FLOAT_EQ(KnobX(sound), 50);
}

TEST_F(ToggleControllerTest, TwoSwitchesAtOnceShareTheProgressAndTheFirstPastOneResetsIt) {
  ToggleController* a = Make("A", 0, false);
  ToggleController* b = Make("B", 100, false);
  Frames(1);
  a->Switching();
  b->Switching();
  // Each frame A and then B add 0.3 each: B carries it past 1 in the second frame and resets it.
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"B:on"}));
  EXPECT_TRUE(a->switching) << "A goes on from the reset progress";
  // A is alone now and adds 0.3 a frame from 0: it stands at 0.6 after these two frames and passes
  // 1 two frames later.
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"B:on"}));
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"B:on", "A:on"}));
}

TEST_F(ToggleControllerTest, IconsWithACanvasGroupFadeAndSlowTheSwitchOthersJustShowAndHide) {
  ToggleController* vib = Make("Vib", 0, true);
  engine::GameObject* onFaded = engine::GameObject::Create("OnIcon", vib->gameObject());
  // The group is what makes this icon fade: its fade adds to the progress as well, which makes
  // three additions a frame.
  auto* group = onFaded->AddComponent<engine::CanvasGroup>();
  engine::GameObject* offPlain = engine::GameObject::Create("OffIcon", vib->gameObject());
  vib->onIcon = {onFaded};
  vib->offIcon = {offPlain};
  Frames(1);
  vib->Switching();
  Frames(1);  // track 0.15, faded icon 0.3, knob 0.45
  EXPECT_NEAR(group->alpha, 0.7f, 1e-4);
  EXPECT_TRUE(offPlain->activeSelf()) << "an icon without a group is shown as its state comes";
  EXPECT_NEAR(KnobX(vib), 50 - 100 * 0.45f, 1e-3);
  // The progress goes 0.45, 0.9, 1.35, so the third frame ends the switch.
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"Vib:off"})) << "three additions a frame end it in 3 frames";
}

}  // namespace
}  // namespace Quorvane
