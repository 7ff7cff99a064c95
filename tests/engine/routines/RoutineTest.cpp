/*
 * Checks when routines start, wait, resume and stop as an engine is stepped by hand with fixed
 * frame times. Small coroutines set a flag or append to a vector, and the tests compare that
 * record after a known number of StepFrame calls, so no real time has to pass. Routines are
 * started through a component, which ties them to the life and active state of its object. Other
 * cases cover nested routines, conditions, the release of captured values and a scene load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Scene.h"
#include "engine/assets/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // The engine is declared before host because members are initialised in declaration order, and
  // the initialiser of host already creates an object that needs a running engine.
  Engine engine;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  // Frames needed until done becomes true, stepping dt each frame (bounded).
  int FramesUntil(const bool& done, double dt, int limit = 1000) {
    // The flag is read after each step, so the result counts the frame in which it turned true. A
    // flag that was already true on entry would still give 1.
    for (int i = 1; i <= limit; ++i) {
      engine.StepFrame(dt);
      if (done) return i;
    }
    return -1;
  }
};

// The flag is a reference kept in the coroutine frame, so the caller's bool must outlive the
// routine.
Routine WaitScaled(double seconds, bool& done) {
  co_await Wait(seconds);
  done = true;
}

Routine WaitReal(double seconds, bool& done) {
  co_await WaitRealtime(seconds);
  done = true;
}

TEST_F(RoutineTest, ScaledAndRealWaitsAtTimeScales) {
  struct Case {
    float scale;
    bool realtime;
    int expectedFrames;  // 1 s at 0.1 s frames; -1: never within the limit
  };
  // At scale 3 a 0.1 s frame counts as 0.3 s: three frames give 0.9 and the fourth passes 1.0.
  // Scale 0 stops the scaled wait altogether but leaves the real one at 10 frames. Ten additions
  // of 0.1 as doubles end just below 1.0, so the expected 10 also requires that such rounding does
  // not cost an extra frame.
  const Case cases[] = {
      {1, false, 10}, {3, false, 4}, {0, false, -1}, {1, true, 10}, {3, true, 10}, {0, true, 10},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine, and only this one is stepped; the engine of the fixture stays
    // untouched. The time scale is set after it is built and before the routine starts.
    Engine local;
    Host* h = GameObject::Create("H")->AddComponent<Host>();
    Time::SetTimeScale(c.scale);
    bool done = false;
    h->StartRoutine(c.realtime ? WaitReal(1.0, done) : WaitScaled(1.0, done));
    int frames = -1;
    for (int i = 1; i <= 50; ++i) {
      local.StepFrame(0.1);
      if (done) {
        frames = i;
        break;
      }
    }
    EXPECT_EQ(frames, c.expectedFrames) << "scale " << c.scale << (c.realtime ? " real" : " scaled");
  }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndNextFrameResumesOneFrameLater) {
  std::vector<int64_t> frames;
  // A coroutine lambda reads its captures through the closure object, not from its own frame. The
  // closure therefore has to be a named local that outlives the routine, not a temporary.
  auto r = [&]() -> Routine {
    frames.push_back(Time::frameCount());
    co_await NextFrame();
    frames.push_back(Time::frameCount());
    co_await NextFrame();
    frames.push_back(Time::frameCount());
  };
  engine.StepFrame(0.016);  // frame 1
  host->StartRoutine(r());
  EXPECT_EQ(frames, (std::vector<int64_t>{1}));
  engine.StepFrame(0.016);
  engine.StepFrame(0.016);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterUpdatesInRegistrationOrder) {
  std::vector<std::string> order;
  // The name is taken by value so that it is copied into the coroutine frame; a reference to the
  // caller's temporary string would dangle after the first wait.
  auto r = [&](std::string name) -> Routine {
    co_await EndOfFrame();
    order.push_back(name);
  };
  class Late : public Component {
   public:
    std::vector<std::string>* order = nullptr;
    void LateUpdate() override { order->push_back("late"); }
  };
  auto* late = GameObject::Create("L")->AddComponent<Late>();
  // LateUpdate dereferences this pointer, so it must be set before the first frame is stepped.
  late->order = &order;
  // Started out of alphabetical order, so the expected b, a, c can only come from the order of
  // registration.
  host->StartRoutine(r("b"));
  host->StartRoutine(r("a"));
  host->StartRoutine(r("c"));
  engine.StepFrame(0.016);
  EXPECT_EQ(order, (std::vector<std::string>{"late", "b", "a", "c"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  bool doneA = false, doneB = false;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->AddComponent<Host>()->StartRoutine(WaitScaled(0.2, doneA));
  RoutineHandle hb = b->AddComponent<Host>()->StartRoutine(WaitScaled(0.2, doneB));
  EXPECT_TRUE(hb.IsRunning());
  a->SetActive(false);
  Object::Destroy(b);
  // Ten frames make 1 s, five times the 0.2 s wait, so a routine that was still alive would have
  // finished.
  for (int i = 0; i < 10; ++i) engine.StepFrame(0.1);
  EXPECT_FALSE(doneA);
  EXPECT_FALSE(doneB);
  EXPECT_FALSE(hb.IsRunning());
  a->SetActive(true);
  for (int i = 0; i < 10; ++i) engine.StepFrame(0.1);
  EXPECT_FALSE(doneA) << "a stopped routine does not come back with its object";
}

TEST_F(RoutineTest, StopHandleCancelsAndIsHarmlessAfterTheEnd) {
  bool done = false;
  RoutineHandle h = host->StartRoutine(WaitScaled(0.5, done));
  h.Stop();
  EXPECT_EQ(FramesUntil(done, 0.1, 20), -1);
  bool done2 = false;
  RoutineHandle h2 = host->StartRoutine(WaitScaled(0.1, done2));
  EXPECT_EQ(FramesUntil(done2, 0.1), 1);
  EXPECT_FALSE(h2.IsRunning());
  h2.Stop();  // ended already: nothing happens
}

TEST_F(RoutineTest, AwaitsSubRoutinesAndUntil) {
  std::vector<std::string> steps;
  int counter = 0;
  auto child = [&]() -> Routine {
    steps.push_back("child start");
    co_await Wait(0.2);
    steps.push_back("child end");
  };
  auto parent = [&]() -> Routine {
    steps.push_back("parent start");
    co_await child();
    steps.push_back("after child");
    // The condition is a named local because a temporary one cannot be awaited. It lives in the
    // frame of the parent and so stays valid across the suspension.
    WaitUntil reached([&] { return counter >= 3; });
    co_await reached;
    steps.push_back("after until");
  };
  host->StartRoutine(parent());
  EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
  engine.StepFrame(0.1);
  // The second 0.1 s frame completes the 0.2 s wait of the child, and the parent goes on in that
  // same frame up to its own condition.
  engine.StepFrame(0.1);
  EXPECT_EQ(steps.back(), "after child");
  // The counter is raised before each step, so it reads 1, 2 and 3 during the frames, and the
  // third one satisfies the condition.
  for (int i = 0; i < 3; ++i) {
    ++counter;
    engine.StepFrame(0.1);
  }
  EXPECT_EQ(steps.back(), "after until");
}

// Awaiting a temporary condition is refused when the program is built.
template <class T>
concept AwaitableAsTemporary = requires(T&& wait) {
  std::move(wait).operator co_await();
};
static_assert(!AwaitableAsTemporary<WaitUntil>);

TEST_F(RoutineTest, AConditionCapturingByValueReleasesItsCaptureOnceAndMayBeAwaitedAgain) {
  auto flag = std::make_shared<int>(0);
  std::vector<std::string> steps;
  // The shared pointer comes in as a parameter, so one copy lives in the coroutine frame and the
  // predicate holds another. Both have to be gone before use_count can fall back to 1.
  auto waiter = [&steps](std::shared_ptr<int> shared) -> Routine {
    WaitUntil raised([shared] { return *shared > 0; });
    co_await raised;
    steps.push_back("raised");
    *shared = 0;
    co_await raised;  // true again only after the next raise
    steps.push_back("raised again");
  };
  RoutineHandle h = host->StartRoutine(waiter(flag));
  engine.StepFrame(0.1);
  EXPECT_TRUE(steps.empty());
  *flag = 1;
  engine.StepFrame(0.1);
  EXPECT_EQ(steps, (std::vector<std::string>{"raised"}));
  engine.StepFrame(0.1);
  EXPECT_EQ(steps.size(), 1u) << "the second wait checks the condition afresh";
  *flag = 1;
  engine.StepFrame(0.1);
  EXPECT_EQ(steps.back(), "raised again");
  EXPECT_FALSE(h.IsRunning());
  *flag = 0;
  RoutineHandle stopped = host->StartRoutine(waiter(flag));
  engine.StepFrame(0.1);
  // This routine is stopped while suspended in its first wait, so its copies are released by
  // destroying the frame and not by running to the end.
  stopped.Stop();
  engine.StepFrame(0.1);  // the finished and the stopped routine are freed
  EXPECT_EQ(flag.use_count(), 1) << "every copy of the capture was released exactly once";
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
  LogCapture log;
  host->gameObject()->SetActive(false);
  bool done = false;
  RoutineHandle h = host->StartRoutine(WaitScaled(0.1, done));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, KeptObjectAndItsRoutinesSurviveASceneLoad) {
  // Declared before the engine that reads from it, so the directory is destroyed after that
  // engine.
  test::TempDir dir;
  dir.Write("scenes/Battle.json", R"({"objects": [{"name": "Stage"}]})");
  Engine local(EngineOptions{dir.str(), 1});
  GameObject* root = GameObject::Create("GameRoot");
  DontDestroyOnLoad(root);
  GameObject* temp = GameObject::Create("SceneThing");
  // The Ref can be tested after its object is destroyed, which the raw pointer temp does not
  // allow.
  Ref<GameObject> tempRef = temp;
  bool done = false;
  root->AddComponent<Host>()->StartRoutine(WaitScaled(0.5, done));
  Scene* loaded = nullptr;
  local.scenes().LoadSceneAsync("Battle", LoadSceneMode::Single, [&](Scene* s) { loaded = s; });
  EXPECT_EQ(loaded, nullptr) << "loads complete on a later frame";
  // The 0.5 s wait needs five frames of 0.1 s, and the sixth is a spare. The loop ends as soon as
  // the routine is done, so the load must have completed by then too.
  for (int i = 0; i < 6 && !done; ++i) local.StepFrame(0.1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "Battle");
  EXPECT_FALSE(tempRef) << "objects of the old scene go with it";
  EXPECT_NE(GameObject::FindByName("GameRoot"), nullptr);
  EXPECT_NE(GameObject::FindByName("Stage"), nullptr);
  EXPECT_TRUE(done) << "the kept object's routine went on across the load";
}

}  // namespace
}  // namespace engine
