/*
 * Drives the headless and the SDL backend through the frame loop of the game: poll events, step
 * the engine, present. The SDL tests push synthetic events into SDL's own queue, let PollEvents
 * translate them and then read the outcome from Engine or the static Input state. Pointer
 * positions are expected in a 750 x 1334 space with y up, while SDL reports them with y down. Quit
 * and pause show right after polling; pointer input needs a StepFrame as well.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/input/Input.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// Keeps the pause callbacks in order, so a test can tell one pause from two.
class PauseRecorder : public Component {
 public:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  std::vector<bool> calls;
};

TEST(HeadlessBackendTest, DrawsNothingUntilAScreenshotIsAsked) {
  Engine engine;
  test::TempDir dir;
  HeadlessBackend backend;
  ASSERT_TRUE(backend.Init({}));
  const auto path = dir.path() / "shot.png";
  for (int i = 0; i < 3; ++i) {
    backend.PollEvents();
    engine.StepFrame(1.0 / 60);
    backend.Present();
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  int done = 0;
  bool ok = false;
  // The callback counts its calls, so a request answered twice would show as well as one never
  // answered. The lambda captures locals by reference and must run before the test returns.
  backend.RequestScreenshot(path.string(), [&](bool result) {
    ok = result;
    ++done;
  });
  engine.StepFrame(1.0 / 60);
  backend.Present();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ok);
  ASSERT_TRUE(std::filesystem::exists(path));

  // With the first file gone, a second write by the next Present could not hide behind it.
  std::filesystem::remove(path);
  backend.Present();
  EXPECT_FALSE(std::filesystem::exists(path)) << "one request, one screenshot";
  EXPECT_EQ(done, 1);
}

// The windowed backend under SDL's dummy video driver: a real window object, no display.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its driver when video starts, so this must come before Init. The last argument
    // replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    BackendOptions options;
    options.targetFrameRate = 0;  // tests never wait on the wall clock
    ASSERT_TRUE(backend.Init(options));
    // The backend chooses the window size, so tests work from these two values and not from fixed
    // pixels.
    SDL_GetWindowSize(backend.window(), &width, &height);
  }
  void TearDown() override { backend.Shutdown(); }

  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on error. A failed ASSERT leaves this helper but not the calling test.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void PushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(backend.window());
    Push(e);
  }
  void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // Motion and button data are different members of the SDL_Event union, so the type decides
    // which one is filled.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
    }
    Push(e);
  }
  // SDL gives finger positions as shares of the window from 0 to 1, with y down, unlike the
  // mouse's pixels.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }

  // Events polled now reach the input state at the next frame.
  void PollAndStep() {
    backend.PollEvents();
    engine.StepFrame(1.0 / 60);
  }

  // Declared before the backend, so the engine is built first and destroyed last; PollEvents
  // reports quit and pause to it.
  Engine engine;
  SdlBackend backend;
  int width = 0, height = 0;
};

TEST_F(SdlBackendTest, WindowIsPortraitAndFitsTheDesktop) {
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  // The window may take 90% of the desktop's height; the extra 1 allows for rounding to whole
  // pixels.
  EXPECT_LE(height, desktop.h * 0.9 + 1);
  EXPECT_NEAR(static_cast<double>(height) / width, 1334.0 / 750.0, 0.01);
}

TEST_F(SdlBackendTest, ClosingTheWindowAsksTheEngineToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  backend.PollEvents();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlBackendTest, FocusLossAndMinimisingPauseUntilBothAreUndone) {
  auto* recorder = GameObject::Create("Listener")->AddComponent<PauseRecorder>();
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  // Both causes arrive in one poll, yet the recorder must see a single pause.
  backend.PollEvents();
  EXPECT_TRUE(engine.applicationPaused());
  // Regaining focus removes one of the two causes; the window is still minimised, so no resume may
  // be sent yet.
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  backend.PollEvents();
  EXPECT_TRUE(engine.applicationPaused()) << "still minimised";
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  backend.PollEvents();
  EXPECT_FALSE(engine.applicationPaused());
  EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false})) << "one pause, one resume";
}

TEST_F(SdlBackendTest, MouseIsPointerZeroInReferencePixels) {
  const float tolerance = 1334.0f / static_cast<float>(height);  // one window pixel
  PushMouse(SDL_MOUSEBUTTONDOWN, width / 2, height / 2);
  PollAndStep();
  EXPECT_TRUE(Input::PressedThisFrame(0));
  EXPECT_NEAR(Input::Position(0).x, 375, tolerance);
  EXPECT_NEAR(Input::Position(0).y, 667, tolerance);

  // A move without a new press: the button from the previous frame must still count as held.
  // Window row 0 becomes y 1334 because the axis is flipped.
  PushMouse(SDL_MOUSEMOTION, 0, 0);
  PollAndStep();
  EXPECT_TRUE(Input::Held(0));
  EXPECT_NEAR(Input::Position(0).x, 0, tolerance);
  EXPECT_NEAR(Input::Position(0).y, 1334, tolerance) << "the window's top is y 1334";

  PushMouse(SDL_MOUSEBUTTONUP, width, height);
  PollAndStep();
  EXPECT_TRUE(Input::ReleasedThisFrame(0));
  EXPECT_NEAR(Input::Position(0).x, 750, tolerance);
  EXPECT_NEAR(Input::Position(0).y, 0, tolerance);

  // The finger events already report this press, so taking the copy too would count one touch
  // twice.
  PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);  // the copy SDL makes of a touch
  PollAndStep();
  EXPECT_FALSE(Input::Held(0));
}

// A window resized to another shape shows the portrait frame letterboxed: a click lands on the button
// drawn under the mouse, a drag follows the mouse in reference pixels, and a click on a bar hits nothing.
TEST_F(SdlBackendTest, MouseInAResizedWindowPressesTheButtonDrawnUnderIt) {
  // Twice the width at the same height leaves bars to the left and right of the frame.
  SDL_SetWindowSize(backend.window(), 2 * width, height);
  backend.PollEvents();  // the resize reaches the renderer
  int ww = 0, wh = 0;
  SDL_GetWindowSize(backend.window(), &ww, &wh);
  ASSERT_EQ(ww, 2 * width);
  // Height limits the scale. A 750 x 667 window gives scale 0.5, a frame 375 wide and left = (750
  // - 375) / 2 = 187.5, so reference x 375 falls on window x 375, the middle.
  const float scale = static_cast<float>(wh) / 1334.0f;
  const float left = (static_cast<float>(ww) - 750.0f * scale) / 2;
  // A reference point (y up) as a window position (y down).
  auto windowX = [&](float x) { return static_cast<int>(std::lround(left + x * scale)); };
  auto windowY = [&](float y) { return static_cast<int>(std::lround((1334.0f - y) * scale)); };

  std::vector<std::string> clicks;
  GameObject* canvas = test::MakeCanvas("Canvas");
  test::MakeButton(canvas, "StartBtn", {195, 180, 360, 112}, &clicks);
  test::MakeButton(canvas, "CornerBtn", {0, 1234, 100, 100}, &clicks);
  engine.StepFrame(1.0 / 60);

  // (375, 236) is the centre of StartBtn: 195 + 360 / 2 and 180 + 112 / 2. Press and release go in
  // separate frames so that both edges are seen.
  PushMouse(SDL_MOUSEBUTTONDOWN, windowX(375), windowY(236));
  PollAndStep();
  PushMouse(SDL_MOUSEBUTTONUP, windowX(375), windowY(236));
  PollAndStep();
  PushMouse(SDL_MOUSEBUTTONDOWN, windowX(20), windowY(1314));
  PollAndStep();
  PushMouse(SDL_MOUSEBUTTONUP, windowX(20), windowY(1314));
  PollAndStep();
  EXPECT_EQ(clicks, (std::vector<std::string>{"StartBtn", "CornerBtn"}));

  const float tolerance = 2 / scale;  // two window pixels
  // The drag starts and ends outside both buttons, so it adds nothing to clicks.
  PushMouse(SDL_MOUSEBUTTONDOWN, windowX(100), windowY(600));
  PollAndStep();
  PushMouse(SDL_MOUSEMOTION, windowX(500), windowY(900));
  PollAndStep();
  EXPECT_TRUE(Input::Held(0));
  EXPECT_NEAR(Input::Position(0).x, 500, tolerance);
  EXPECT_NEAR(Input::Position(0).y, 900, tolerance);
  PushMouse(SDL_MOUSEBUTTONUP, windowX(500), windowY(900));
  PollAndStep();

  // Left of the frame, beside the corner button: the bar shows nothing to press.
  PushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(left / 2), windowY(1314));
  PollAndStep();
  // A position on the left bar is not clamped to the frame: it comes out negative, which keeps it
  // off CornerBtn, whose left edge is x 0.
  EXPECT_LT(Input::Position(0).x, 0);
  PushMouse(SDL_MOUSEBUTTONUP, static_cast<int>(left / 2), windowY(1314));
  PollAndStep();
  EXPECT_EQ(clicks.size(), 2u) << "a click on the bar presses nothing";
}

TEST_F(SdlBackendTest, TouchesGetSmallIdsReusedOnceLifted) {
  // SDL's finger ids are arbitrary numbers; 77 becomes pointer 0 and 88 pointer 1, in order of
  // touching down.
  PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
  PushFinger(SDL_FINGERDOWN, 88, 0.25f, 0.75f);
  PollAndStep();
  EXPECT_EQ(Input::touchCount(), 2);
  // 0.25 * 750 = 187.5 and, with y flipped, (1 - 0.75) * 1334 = 333.5.
  EXPECT_NEAR(Input::Position(1).x, 187.5f, 2);
  EXPECT_NEAR(Input::Position(1).y, 333.5f, 2);

  PushFinger(SDL_FINGERMOTION, 88, 0.25f, 0.5f);
  PushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  PushFinger(SDL_FINGERMOTION, 12345, 0.9f, 0.9f);  // never went down: ignored
  PollAndStep();
  EXPECT_TRUE(Input::ReleasedThisFrame(0));
  EXPECT_NEAR(Input::Position(1).y, 667, 2);
  // Finger 12345 had no touch down, so its motion must not open a third pointer.
  EXPECT_FALSE(Input::Held(2));

  PushFinger(SDL_FINGERDOWN, 99, 1, 0);
  PollAndStep();
  EXPECT_TRUE(Input::PressedThisFrame(0)) << "the lifted finger's id is taken again";
  EXPECT_NEAR(Input::Position(0).x, 750, 2);
  EXPECT_NEAR(Input::Position(0).y, 1334, 2);
  // Finger 88 keeps id 1 although id 0 was freed and given out again; ids do not shift while a
  // finger is down.
  EXPECT_TRUE(Input::Held(1));
}

TEST_F(SdlBackendTest, PresentShowsFramesAndWritesARequestedScreenshot) {
  test::TempDir dir;
  const auto path = dir.path() / "window.png";
  bool ok = false;
  // ok starts false, so the later check also proves that the callback ran within the two frames.
  backend.RequestScreenshot(path.string(), [&](bool result) { ok = result; });
  for (int i = 0; i < 2; ++i) {
    backend.PollEvents();
    engine.StepFrame(1.0 / 60);
    backend.Present();
  }
  EXPECT_TRUE(ok);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
