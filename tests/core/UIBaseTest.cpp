/*
 * Opens test screens through UISystem and checks the order and frame of their show and hide steps,
 * the close button, the touch blocker, sorting orders and waits. The fixture writes screen
 * templates and animator controllers to a temporary folder, builds an engine on it and hands the
 * UI roots to the UISystem. RecordingScreen notes its steps in the fixture's events through a
 * static pointer, and RunSequence adds the changes of the close button to the same list. Frames
 * last 0.125 s, so each animation length is a whole number of frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/UIBase.h"
#include "core/UIBaseStateMachine.h"
#include "core/UISystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

// Records the steps of its show and hide sequence with the frame they ran in.
class RecordingScreen : public UIBase {
 public:
  // Static because screens are created from templates, where a test cannot pass them anything.
  // While it is null, nothing is recorded.
  static inline std::vector<std::string>* log = nullptr;
  static inline int64_t origin = 0;  // frame numbers count from here
  void OnShowBefore() override {
    Note("showBefore");
    UIBase::OnShowBefore();
  }
  void OnShowAfter() override {
    Note("showAfter");
    UIBase::OnShowAfter();
  }
  // An immediate hide does not pass through here: the expected steps without an animator hold
  // hideAfter alone.
  void OnHideBefore() override { Note("hideBefore"); }
  void OnHideAfter() override {
    Note("hideAfter");
    UIBase::OnHideAfter();
  }

 private:
  void Note(const char* step) {
    // A step that runs inside the OpenUI call itself gets @0 when origin was set just before it.
    if (log != nullptr) log->push_back(std::string(step) + "@" + std::to_string(engine::Time::frameCount() - origin));
  }
};

class PlainRecorder final : public RecordingScreen {
 public:
  // The path leads to the template: "UI/Test/PlainRecorder" is written by the fixture as
  // templates/UI/Test/PlainRecorder.json.
  static constexpr UIPathAttribute kUIPath{"UI/Test/PlainRecorder"};
};
class AnimatedRecorder final : public RecordingScreen {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/AnimatedRecorder"};
};
class NoHideStateScreen final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/NoHideStateScreen"};
};
class LateAnimatorScreen final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/LateAnimatorScreen"};
};
class SortedPopup final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/SortedPopup"};
};
class OtherPopup final : public UIBase {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Test/OtherPopup"};
};

// Init (default) -> Show (3 frames of 0.125 s) -> Idle; Hide (2 frames) -> Init.
constexpr const char* kController = R"({
  "layers": [{ "name": "Base", "defaultState": "Init", "states": [
    { "name": "Init", "length": 1, "loop": true },
    { "name": "Show", "length": 0.375, "transitions": [{ "to": "Idle", "exitTime": 1 }] },
    { "name": "Idle", "length": 1, "loop": true },
    { "name": "Hide", "length": 0.25, "transitions": [{ "to": "Init", "exitTime": 1 }] } ] }] })";
constexpr const char* kNoHideController = R"({
  "layers": [{ "name": "Base", "defaultState": "Init", "states": [
    { "name": "Init", "length": 1, "loop": true },
    { "name": "Show", "length": 0.25, "transitions": [{ "to": "Idle", "exitTime": 1 }] },
    { "name": "Idle", "length": 1, "loop": true } ] }] })";

// The animator is authored on scaled time: the screen must run it on unscaled time itself.
const std::string kAnimator = R"(
      { "type": "Animator", "controller": "UI/TestScreen", "updateMode": 0 }, { "type": "UIBaseStateMachine" },)";

// The lengths used here are whole multiples of it: 0.375 is 3 frames, 0.25 is 2 and 0.5 is 4.
constexpr double kFrame = 0.125;  // exact in binary, so times add up without drift

class UIBaseTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The names are the "type" texts used in the templates, so a new
  // test screen needs an entry here before its template can be loaded.
  static void SetUpTestSuite() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<UIBaseStateMachine>("UIBaseStateMachine");
    r.Register<PlainRecorder>("PlainRecorder");
    r.Register<AnimatedRecorder>("AnimatedRecorder");
    r.Register<NoHideStateScreen>("NoHideStateScreen");
    r.Register<LateAnimatorScreen>("LateAnimatorScreen");
    r.Register<SortedPopup>("SortedPopup");
    r.Register<OtherPopup>("OtherPopup");
  }

  UIBaseTest() {
    dir.Write("anim/UI/TestScreen.json", kController);
    dir.Write("anim/UI/NoHide.json", kNoHideController);
    // Starts with a comma because it is appended to the screen component's own fields, while
    // kAnimator ends with one because it stands in front of that component.
    const std::string animated = R"(, "uiShowStateName": "Show", "activeAnimator": "#")";
    dir.Write("templates/UI/Test/PlainRecorder.json", test::ScreenJson("PlainRecorder", 2));
    dir.Write("templates/UI/Test/AnimatedRecorder.json", test::ScreenJson("AnimatedRecorder", 2, animated, kAnimator));
    dir.Write(
        "templates/UI/Test/NoHideStateScreen.json",
        test::ScreenJson("NoHideStateScreen", 2, animated,
                         R"({ "type": "Animator", "controller": "UI/NoHide" }, { "type": "UIBaseStateMachine" },)"));
    // The animator after the screen component: not awake yet when the screen wakes.
    dir.Write("templates/UI/Test/LateAnimatorScreen.json",
              R"({ "name": "Late", "transform": { "type": "RectTransform" }, "components": [
                   { "type": "LateAnimatorScreen", "uiType": 2, "uiShowStateName": "Show", "activeAnimator": "#" },
                   { "type": "Animator", "controller": "UI/TestScreen" }, { "type": "UIBaseStateMachine" }] })");
    dir.Write("templates/UI/Test/OtherPopup.json", test::ScreenJson("OtherPopup", 2));
    // Sub and Sparks are listed with orders of their own, while Dust sits two levels down and is
    // not listed, so just the batch ordering can reach it.
    dir.Write("templates/UI/Test/SortedPopup.json", R"({ "name": "Sorted", "transform": { "type": "RectTransform" },
      "components": [{ "type": "Canvas", "overrideSorting": true },
        { "type": "SortedPopup", "uiType": 2, "batchParticleOrder": true,
          "sortingObjects": [{ "target": "#Sub", "order": 5 }, { "target": "#Sparks", "order": 7 }] }],
      "children": [
        { "name": "Sub", "transform": { "type": "RectTransform" }, "components": [{ "type": "Canvas", "overrideSorting": true }] },
        { "name": "Sparks", "components": [{ "type": "ParticleSystem" }] },
        { "name": "Deep", "children": [{ "name": "Dust", "components": [{ "type": "ParticleSystem" }] }] }] })");
    // Loads complete at once, so a screen opens in the call and the frame count marks each step.
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 0});
    roots = std::make_unique<test::UiRoots>();
    // Must come before the first OpenUI, as the UISystem needs these roots to place and lock
    // screens.
    roots->HandTo(ui);
    RecordingScreen::log = &events;
  }
  // events is destroyed before the engine, being declared after it. Clearing the pointer keeps a
  // screen that goes down with the engine from writing to a dead vector.
  ~UIBaseTest() override { RecordingScreen::log = nullptr; }

  void Frame() { engine->StepFrame(kFrame); }

  // Opens T, hides it after frame 5, runs 8 frames; the close button's state is noted as it changes.
  template <class T>
  void RunSequence() {
    T* screen = nullptr;
    ui.OpenUI<T>([&](T* s) { screen = s; });
    ASSERT_NE(screen, nullptr);
    engine::Button* close = screen->closeBtn.Get();
    ASSERT_NE(close, nullptr);
    bool interactable = close->interactable;
    // The button's first state is noted right after the open. A screen that shows at once is
    // already unlocked by then, an animated one is not.
    if (interactable) events.push_back("closeOn@0");
    for (int frame = 1; frame <= 8; ++frame) {
      Frame();
      if (close->interactable != interactable) {
        interactable = close->interactable;
        events.push_back(std::string(interactable ? "closeOn@" : "closeOff@") + std::to_string(frame));
      }
      // By frame 5 both kinds of screen are shown and unlocked: an animated one finishes its show
      // in frame 3 and unlocks in frame 4.
      if (frame == 5) {
        screen->Hide();
        // Checked again right after Hide, so a lock set inside the call is noted at frame 5 and
        // not found one frame later.
        if (close->interactable != interactable) {
          interactable = close->interactable;
          events.push_back("closeOff@5");
        }
        EXPECT_EQ(ui.GetOpenPopupCount(), 0) << "a popup leaves the open list as its hide starts";
      }
    }
    EXPECT_FALSE(screen->gameObject()->activeSelf()) << "the screen ends hidden";
  }

  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<test::UiRoots> roots;
  UISystem ui;
  std::vector<std::string> events;
};

TEST_F(UIBaseTest, ShowAndHideFollowTheAnimatorOrCompleteAtOnce) {
  struct Case {
    bool animated;
    float timeScale;
    std::vector<std::string> expected;
  };
  // Show and unlock happen inside the open and the hide inside the Hide call, so only frames 0 and
  // 5 appear.
  const std::vector<std::string> immediate = {"showBefore@0", "showAfter@0", "closeOn@0", "hideAfter@5", "closeOff@5"};
  // Show starts as the animator leaves Init (frame 1) and ends in Idle (frame 3); the close button unlocks
  // 0.5 s after the open (frame 4); the hide plays over frames 6 and 7.
  const std::vector<std::string> animated = {"showBefore@1", "showAfter@3",  "closeOn@4",
                                             "closeOff@5",   "hideBefore@6", "hideAfter@7"};
  // Time scales 0 and 3 expect the same frames as 1, so neither the animations nor the 0.5 s
  // before the close button unlocks may follow the scaled clock.
  const Case cases[] = {
      {false, 1, immediate}, {false, 0, immediate}, {true, 1, animated}, {true, 0, animated}, {true, 3, animated}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animated ? "animated" : "no animator") + ", time scale " + std::to_string(c.timeScale));
    // A fresh engine for each case, so frame numbers start at 0.
    ui.ClearDeActiveUI();
    // The old engine is destroyed first. Assigning alone would build the new engine while the old
    // one still existed.
    engine.reset();
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 0});
    roots = std::make_unique<test::UiRoots>();
    roots->HandTo(ui);
    engine::Time::SetTimeScale(c.timeScale);
    Frame();  // the new time scale takes effect from this frame on
    // Drops what was noted earlier and takes the current frame as origin, so the frame spent on
    // the time scale does not shift the expected numbers.
    events.clear();
    RecordingScreen::origin = engine::Time::frameCount();
    if (c.animated)
      RunSequence<AnimatedRecorder>();
    else
      RunSequence<PlainRecorder>();
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(UIBaseTest, TheLockScreenCoversAnAnimatedScreenUntilItsShowStarts) {
  ui.OpenUI<AnimatedRecorder>();
  EXPECT_TRUE(roots->lock->activeSelf()) << "the touch blocker is up while the screen is about to show";
  // The show starts in the first frame, as the animator leaves Init, and the blocker goes down
  // with it.
  Frame();
  EXPECT_FALSE(roots->lock->activeSelf());
  ui.OpenUI<PlainRecorder>();
  EXPECT_FALSE(roots->lock->activeSelf()) << "a screen without animator shows, and unlocks, in the same call";
}

// Covers the three callbacks a test can set on a screen. Each is used up when it runs, so a second
// open and hide of the same screen must add nothing to ran.
TEST_F(UIBaseTest, OneShotCallbacksRunOnceAndASecondValueReplacesTheFirst) {
  std::vector<std::string> ran;
  AnimatedRecorder* screen = nullptr;
  ui.OpenUI<AnimatedRecorder>([&](AnimatedRecorder* s) { screen = s; });
  screen->OnUIShowBefore = [&] { ran.push_back("first"); };
  screen->OnUIShowBefore = [&] { ran.push_back("second"); };
  screen->OnUIShowAfter = [&] { ran.push_back("after"); };
  // Four frames cover the whole show: the before callback runs in frame 1 and the after callback
  // in frame 3.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "after"}));
  EXPECT_FALSE(screen->OnUIShowBefore);
  EXPECT_FALSE(screen->OnUIShowAfter);
  screen->OnUIHideAfter = [&] { ran.push_back("hidden"); };
  screen->Hide();
  for (int i = 0; i < 3; ++i) Frame();
  ui.OpenUI<AnimatedRecorder>();
  // Uses the pointer from the first open, so the test relies on the hidden screen being kept and
  // opened again rather than replaced.
  screen->Hide();
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "after", "hidden"}));
}

// Two ways for the animator to fail: one that is not awake when the screen wants to show, and one
// without a Hide state. Both log a warning and finish in the same call, because waiting for a
// state that never comes would leave the screen stuck.
TEST_F(UIBaseTest, AnimatorsThatCannotPlayFallBackToAnImmediateShowOrHide) {
  engine::LogCapture log;
  LateAnimatorScreen* late = nullptr;
  ui.OpenUI<LateAnimatorScreen>([&](LateAnimatorScreen* s) { late = s; });
  ASSERT_NE(late, nullptr);
  EXPECT_FALSE(roots->lock->activeSelf()) << "a show that cannot start must not leave the game locked";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot play its show state"));

  NoHideStateScreen* noHide = nullptr;
  ui.OpenUI<NoHideStateScreen>([&](NoHideStateScreen* s) { noHide = s; });
  // Show lasts two frames, so after three the screen rests in Idle and the hide starts from a
  // normal state.
  for (int i = 0; i < 3; ++i) Frame();
  noHide->Hide();
  EXPECT_FALSE(noHide->gameObject()->activeSelf()) << "without a Hide state the screen hides at once";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without a \"Hide\" state"));
}

TEST_F(UIBaseTest, SubCanvasesAndParticlesSortAboveTheirPopup) {
  // Opened first so that SortedPopup is the second popup. The first gets 10000 and the second
  // 10100, which shows that the offsets are added to the popup's own order.
  ui.OpenUI<OtherPopup>();
  SortedPopup* popup = nullptr;
  ui.OpenUI<SortedPopup>([&](SortedPopup* s) { popup = s; });
  ASSERT_NE(popup, nullptr);
  engine::GameObject* root = popup->gameObject();
  EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder, 10100);
  // 10100 plus the order 5 listed for Sub. Sparks would likewise get 10107 from its 7, but the
  // batch ordering replaces that.
  EXPECT_EQ(root->Find("Sub")->GetComponent<engine::Canvas>()->sortingOrder, 10105);
  // Batch ordering comes last and puts every particle system at the popup's order + 88.
  EXPECT_EQ(root->Find("Sparks")->GetComponent<engine::ParticleSystem>()->sortingOrder, 10188);
  EXPECT_EQ(root->Find("Deep/Dust")->GetComponent<engine::ParticleSystem>()->sortingOrder, 10188);
}

TEST_F(UIBaseTest, SavedSortingComesBackAfterTheScreenChangedIt) {
  OtherPopup* popup = nullptr;
  ui.OpenUI<OtherPopup>([&](OtherPopup* s) { popup = s; });
  ASSERT_NE(popup, nullptr);
  engine::Canvas* canvas = popup->canvas();
  // Saved before the changes: the values to come back are the layer and order the UISystem gave
  // the popup when it opened.
  popup->SaveOringSortingData();
  canvas->sortingLayerName = "Top";
  canvas->sortingOrder = 30001;
  popup->RecoverySortingData();
  EXPECT_EQ(canvas->sortingLayerName, "Popup");
  EXPECT_EQ(canvas->sortingOrder, 10000);

  // Without a canvas there is nothing to save or restore, and nothing fails.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<OtherPopup>();
  bare->SaveOringSortingData();
  bare->RecoverySortingData();
  EXPECT_EQ(bare->originSortingData.sortingLayerName, "");
  EXPECT_EQ(bare->originSortingData.sortingOrder, 0);
}

TEST_F(UIBaseTest, WaitCallbackCountsScaledTime) {
  OtherPopup* popup = nullptr;
  ui.OpenUI<OtherPopup>([&](OtherPopup* s) { popup = s; });
  ASSERT_NE(popup, nullptr);
  int calls = 0;
  popup->StartRoutine(UIBase::WaitCallback(0.25f, [&] { ++calls; }));
  popup->StartRoutine(UIBase::WaitCallback(0.25f, nullptr));  // no callback: just waits
  // Set after both routines have started, so it is a running wait that is held. Four frames of
  // 0.125 s would otherwise be twice the 0.25 s needed.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(calls, 0) << "a stopped game clock holds the wait";
  engine::Time::SetTimeScale(1);
  Frame();
  // One frame of game time is 0.125 s, half the wait, so the callback must not have run yet.
  EXPECT_EQ(calls, 0);
  Frame();
  Frame();
  EXPECT_EQ(calls, 1) << "the callback runs once 0.25 s of game time have passed";
}

}  // namespace
}  // namespace Quorvane
