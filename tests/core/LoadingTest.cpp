/*
 * Steps the loading overlay through fixed 0.25 s frames and checks when it is opaque, fading,
 * hidden and finished. The fixture instantiates the overlay's template under the main UI root; the
 * tests call Show, Hide or LockScreen on it, step the engine to move the fade on, then read
 * opacity, active state and callback count straight from the objects. The time scale is global
 * state, so SetUp puts it back to 1 before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CoreComponents.h"
#include "core/LoadingPages.h"
#include "engine/assets/Assets.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/core/ScreenTestSupport.h"

namespace Quorvane {
namespace {

constexpr double kFrame = 0.25;  // exact in binary

// The boot's loading overlay from its shipped template, placed under the main UI root as the boot does.
class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreComponents(engine::ComponentRegistry::Instance());
    engine::Time::SetTimeScale(1);
    engine::GameObject* object = engine.assets().Instantiate("UI/Page/LoadingBasic", roots.main);
    ASSERT_NE(object, nullptr);
    loading = object->GetComponent<LoadingBasic>();
    ASSERT_NE(loading, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(kFrame);
  }
  float Alpha() const { return loading->group->alpha; }
  bool Shown() const { return loading->gameObject()->activeSelf(); }

  // The engine is declared before the roots, so it is built first and destroyed last, and the UI
  // roots never outlive it.
  engine::Engine engine{engine::EngineOptions{"", 0}};
  test::UiRoots roots;
  LoadingBasic* loading = nullptr;
};

// The first frame after Hide counts no time, so frame n stands at (n - 1) * 0.25 s. Frame 5 is at
// 1 s and still opaque. Frame 6 is at 1.25 s, and because the opacity is measured over the whole 3
// s it drops straight from 1 to 1 - 1.25 / 3, about 0.58. Frame 13 reaches 3 s.
TEST_F(LoadingTest, ASlowHideHoldsOneSecondThenFadesAndHidesAtThreeSeconds) {
  loading->Show(true);
  int calls = 0;
  loading->Hide(false, [&] { ++calls; });
  // Per frame of 0.25 s: the opacity and whether the overlay is still shown after it.
  struct Step {
    int frame;
    float alpha;
    bool shown;
  };
  const Step steps[] = {
      {1, 1, true},  {5, 1, true}, {6, 1 - 1.25f / 3, true}, {9, 1 - 2.0f / 3, true}, {12, 1 - 2.75f / 3, true},
      {13, 0, false}};
  int frame = 0;
  for (const Step& s : steps) {
    // The table holds absolute frame numbers, so only the difference is stepped: from 1 to 5 is 4
    // frames.
    Frames(s.frame - frame);
    frame = s.frame;
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_NEAR(Alpha(), s.alpha, 1e-5);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(calls, s.shown ? 0 : 1);
  }
  Frames(8);
  EXPECT_EQ(calls, 1) << "the callback runs once";
}

TEST_F(LoadingTest, AHideOfAHiddenOrAnImmediateHideRunsTheCallbackAtOnce) {
  struct Case {
    const char* what;
    bool shownFirst;
    bool immediately;
  };
  const Case cases[] = {{"slow hide of a hidden overlay", false, false},
                        {"immediate hide of a hidden overlay", false, true},
                        {"immediate hide of a shown overlay", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loading->Hide(true, nullptr);
    if (c.shownFirst) loading->Show(false);
    int calls = 0;
    loading->Hide(c.immediately, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(loading->hideAni) << "no fade starts";
    loading->Show(false);
    // 16 frames are 4 s, longer than the 3 s of a slow hide, so a fade left running would have
    // hidden the overlay by now.
    Frames(16);
    EXPECT_TRUE(Shown()) << "nothing hides it later";
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(LoadingTest, ASecondSlowHideRestartsTheTimingAndReplacesTheCallback) {
  loading->Show(true);
  std::vector<char> calls;
  loading->Hide(false, [&] { calls.push_back('a'); });
  Frames(8);
  loading->Hide(false, [&] { calls.push_back('b'); });
  // The first hide stood at 1.75 s after its 8 frames. These 5 only use up the new hold, so the
  // opacity must not move.
  Frames(5);
  EXPECT_FLOAT_EQ(Alpha(), 1 - 1.75f / 3) << "the new hold keeps the opacity where the fade left it";
  Frames(1);
  EXPECT_FLOAT_EQ(Alpha(), 1 - 1.25f / 3) << "the fade starts over from the new hide";
  Frames(6);
  EXPECT_TRUE(Shown());
  Frames(1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(calls, std::vector<char>{'b'}) << "the first callback never runs";
}

TEST_F(LoadingTest, AShowDuringAFadeRestoresOpacityButTheFadeGoesOn) {
  loading->Show(true);
  int calls = 0;
  loading->Hide(false, [&] { ++calls; });
  Frames(8);
  loading->Show(false);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(loading->Spinner->activeSelf());
  // These are frames 9 to 12 of the same hide: Show did not reset its clock, so frame 13 still
  // ends it.
  Frames(4);
  EXPECT_LT(Alpha(), 1) << "the fade goes on";
  Frames(1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(calls, 1);
}

TEST_F(LoadingTest, TheFadeStopsWhileTheGameIsPaused) {
  loading->Show(true);
  int calls = 0;
  loading->Hide(false, [&] { ++calls; });
  Frames(7);
  engine::Time::SetTimeScale(0);
  Frames(1);
  const float paused = Alpha();
  Frames(40);
  EXPECT_FLOAT_EQ(Alpha(), paused);
  EXPECT_TRUE(Shown());
  engine::Time::SetTimeScale(1);
  // 7 frames before the pause and 6 after it make the 13 that a slow hide takes; the 41 paused
  // frames add nothing.
  Frames(6);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(calls, 1);
}

TEST_F(LoadingTest, TheCoverTheSpinnerAndTheTouchBlockerShowWhatTheyName) {
  struct Case {
    const char* what;
    void (*show)(Loading&);
    bool cover;
    bool spinner;
    float alpha;
  };
  // The touch blocker shows the same cover as a scene switch, at an opacity of 0.001 that is
  // almost invisible but not zero.
  const Case cases[] = {
      {"scene switch", [](Loading& l) { l.Show(true); }, true, false, 1},
      {"modal spinner", [](Loading& l) { l.Show(false); }, false, true, 1},
      {"touch blocker", [](Loading& l) { l.LockScreen(); }, true, false, 0.001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loading->Hide(true, nullptr);
    c.show(*loading);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(loading->FullScreen->activeSelf(), c.cover);
    EXPECT_EQ(loading->Spinner->activeSelf(), c.spinner);
    EXPECT_FLOAT_EQ(Alpha(), c.alpha);
    EXPECT_FALSE(loading->TipText->gameObject()->activeInHierarchy());
  }
}

}  // namespace
}  // namespace Quorvane
