/*
 * Drives routines that wait on a signal and records in a vector how far they get, so both the
 * order and the moment of resumption can be checked. A host component starts the routine, which
 * runs at once to its first co_await; Fire or a trigger then resumes it, directly or through a
 * nested routine. The last test ends the routine, or the signal itself, before the trigger is
 * called and expects no effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/RoutineSignal.h"

namespace engine {
namespace {

class Host : public Component {};

// Signal and vector are held by reference in the coroutine frame, so both must stay alive for as
// long as the routine can resume. Three entries in steps mean that both waits have ended.
Routine AwaitTwice(RoutineSignal& signal, std::vector<std::string>& steps) {
  steps.push_back("wait 1");
  co_await signal;
  steps.push_back("resumed 1");
  co_await signal;
  steps.push_back("resumed 2");
}

Routine Inner(RoutineSignal& signal, std::vector<std::string>& steps) {
  co_await signal;
  steps.push_back("inner");
}

Routine Outer(RoutineSignal& signal, std::vector<std::string>& steps) {
  co_await Inner(signal, steps);
  steps.push_back("outer");
}

TEST(RoutineSignalTest, AFireResumesTheWaiterInsideTheCallAndAnEarlyFireIsKeptForOneWait) {
  Engine engine;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  RoutineSignal signal;
  std::vector<std::string> steps;
  host->StartRoutine(AwaitTwice(signal, steps));
  engine.StepFrame(0.1);
  EXPECT_EQ(steps, std::vector<std::string>{"wait 1"}) << "frames alone never end the wait";
  signal.Fire();
  EXPECT_EQ(steps, (std::vector<std::string>{"wait 1", "resumed 1"})) << "resumed before Fire returns";
  engine.StepFrame(0.1);
  EXPECT_EQ(steps.size(), 2u) << "the first fire is spent";

  std::vector<std::string> early;
  RoutineSignal fired;
  fired.Fire();
  EXPECT_TRUE(fired.Fired());
  host->StartRoutine(AwaitTwice(fired, early));
  EXPECT_EQ(early, (std::vector<std::string>{"wait 1", "resumed 1"})) << "a fire before the wait is kept";
  EXPECT_FALSE(fired.Fired());
  // The returned callable is invoked on the spot and ends the second wait, so a trigger resumes
  // the waiter within the call just as Fire does.
  fired.Trigger()();
  EXPECT_EQ(early.back(), "resumed 2");
}

TEST(RoutineSignalTest, ASubRoutineWaitsForItToo) {
  Engine engine;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  RoutineSignal signal;
  std::vector<std::string> steps;
  host->StartRoutine(Outer(signal, steps));
  engine.StepFrame(0.1);
  EXPECT_TRUE(steps.empty());
  signal.Fire();
  EXPECT_EQ(steps, (std::vector<std::string>{"inner", "outer"}));
}

TEST(RoutineSignalTest, ATriggerOfAStoppedOrOwnerlessRoutineChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(GameObject&, RoutineHandle&)> end;
  };
  const Case cases[] = {
      {"stopped by its handle", [](GameObject&, RoutineHandle& h) { h.Stop(); }},
      {"its owner deactivated", [](GameObject& o, RoutineHandle&) { o.SetActive(false); }},
      {"its owner destroyed", [](GameObject& o, RoutineHandle&) { Object::Destroy(&o); }},
  };
  for (const Case& c : cases) {
    Engine engine;
    GameObject* owner = GameObject::Create("Owner");
    Host* host = owner->AddComponent<Host>();
    RoutineSignal signal;
    std::function<void()> trigger = signal.Trigger();
    std::vector<std::string> steps;
    RoutineHandle handle = host->StartRoutine(AwaitTwice(signal, steps));
    // The routine is already suspended at its first wait here. The frame before the trigger lets
    // the chosen ending take effect, and the frame after it would expose a late resumption.
    c.end(*owner, handle);
    engine.StepFrame(0.1);
    trigger();
    engine.StepFrame(0.1);
    EXPECT_EQ(steps, std::vector<std::string>{"wait 1"}) << c.what;
  }
  std::function<void()> orphan;
  {
    RoutineSignal gone;
    orphan = gone.Trigger();
  }
  orphan();  // the signal went with its routine's frame: nothing to fire
}

}  // namespace
}  // namespace engine
