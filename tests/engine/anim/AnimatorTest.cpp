/*
 * Runs an Animator through an Engine frame by frame and compares what it reports with exact lists.
 * A controller written to a temporary asset folder drives it; messages from clip events reach a
 * component on the same object, state changes reach a subscription, and both append to one log
 * stamped with the frame number, so order and timing are checked together. Parameters and Play
 * calls are made between frames and judged after the next ones. Other tests feed broken
 * controllers and clips, expecting a logged error and an Animator that can still be stepped, or
 * play single clips through a PlayableGraph that holds the controller still while it lives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/anim/PlayableGraph.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// Idle loops with two footsteps; Run and Idle switch on Speed; a Hit trigger attacks from any state and
// the one-shot attack goes back to Idle at its end; Open and Count drive states of their own.
constexpr const char* kHero = R"({
  "parameters": [
    { "name": "Hit", "type": "trigger" },
    { "name": "Speed", "type": "float" },
    { "name": "Count", "type": "int" },
    { "name": "Open", "type": "bool" },
    { "name": "AttackSpeed", "type": "float", "default": 1 }
  ],
  "layers": [ {
    "name": "Base", "defaultState": "Idle",
    "states": [
      { "name": "Idle", "length": 1.0, "loop": true,
        "events": [ { "time": 0.75, "function": "Step", "int": 2 }, { "time": 0.25, "function": "Step", "int": 1 } ],
        "transitions": [ { "to": "Run", "conditions": [ { "parameter": "Speed", "mode": "greater", "value": 0.5 } ] } ] },
      { "name": "Run", "length": 0.5, "loop": true,
        "transitions": [ { "to": "Idle", "conditions": [ { "parameter": "Speed", "mode": "less", "value": 0.5 } ] } ] },
      { "name": "Attack", "length": 0.5, "speedParameter": "AttackSpeed",
        "events": [ { "time": 0, "function": "Windup" }, { "time": 0.25, "function": "Strike", "float": 1.5, "string": "sword" },
                    { "time": 0.5, "function": "Done" } ],
        "transitions": [ { "to": "Idle", "exitTime": 1 } ] },
      { "name": "Open", "length": 0.5, "loop": true,
        "transitions": [ { "to": "Idle", "conditions": [ { "parameter": "Open", "mode": "false" } ] } ] },
      { "name": "Counted", "length": 0.5, "loop": true }
    ],
    "anyState": [
      { "to": "Attack", "conditions": [ { "parameter": "Hit", "mode": "trigger" } ] },
      { "to": "Open", "conditions": [ { "parameter": "Open", "mode": "true" } ] },
      { "to": "Counted", "conditions": [ { "parameter": "Count", "mode": "equals", "value": 3 } ] }
    ]
  } ]
})";

// Writes what it hears, stamped with the frame it heard it in.
class Recorder final : public Component {
 public:
  // May stay null, and then nothing is written; once it is set, frame must be set too, because Add
  // reads it without a check.
  std::vector<std::string>* log = nullptr;
  const int* frame = nullptr;
  void Awake() override {
    for (const char* name : {"Step", "Strike", "Done", "Windup"}) {
      // Capturing the bare pointer is enough: it points at a string literal, which outlives the
      // handler. The log and frame pointers are read only when a message arrives, so they can be
      // filled in after Awake has run.
      OnMessage(name, [this, name](const MessageArg& arg) {
        std::string entry = name;
        if (std::string(name) == "Step") entry += std::to_string(arg.intValue);
        // std::to_string gives six decimals, so 1.5 becomes "1.500000" and the first three
        // characters leave "1.5". This suits values with one digit before the point.
        if (std::string(name) == "Strike")
          entry += "(" + std::to_string(arg.floatValue).substr(0, 3) + "," + arg.stringValue + ")";
        Add(entry);
      });
    }
  }
  void Add(const std::string& entry) const {
    // Frames counts a frame after stepping it, so during the first step the counter is still 0 and
    // the entry reads "@1". Something logged between frames gets the number of the frame to come.
    if (log) log->push_back(entry + "@" + std::to_string(*frame + 1));
  }
};

// Gives each test its own asset folder, engine and hero, with events and state changes written to
// the same log so that their relative order can be compared.
class AnimatorFixture : public ::testing::Test {
 protected:
  // The controller file has to exist before SetController asks for it. The check is an EXPECT
  // because gtest's fatal ASSERT macros return from the function, which a constructor does not
  // allow.
  AnimatorFixture() {
    dir.Write("anim/Hero.json", kHero);
    engine = std::make_unique<Engine>(EngineOptions{dir.str(), 0});
    hero = GameObject::Create("Hero");
    recorder = hero->AddComponent<Recorder>();
    recorder->log = &log;
    recorder->frame = &frame;
    animator = hero->AddComponent<Animator>();
    EXPECT_TRUE(animator->SetController("Hero"));
    // Subscribed after SetController, and yet "enter Idle@1" is expected in the log: the default
    // state's enter is reported later than the call that sets the controller.
    states = animator->AddStateListener([this](const AnimatorStateChange& c) {
      log.push_back(std::string(c.entered ? "enter " : "exit ") + c.state + "@" + std::to_string(frame + 1));
    });
  }
  // The default step of 0.125 s is exact in binary, so sums such as 0.25 and 0.75 land precisely
  // on the event times and the expected frame numbers do not depend on rounding.
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) {
      engine->StepFrame(dt);
      ++frame;
    }
  }
  using Log = std::vector<std::string>;
  // rfind with position 0 can match only at the start of the entry, which makes it a prefix test.
  // "Step" drops "Step1@2" but keeps "Strike(1.5,sword)@3".
  Log Without(const std::string& prefix) const {
    Log out;
    for (const auto& e : log)
      if (e.rfind(prefix, 0) != 0) out.push_back(e);
    return out;
  }
  // The prefix may be as narrow as a test needs: "enter" keeps the enters of all states, "enter
  // Attack" those of one.
  Log Only(const std::string& prefix) const {
    Log out;
    for (const auto& e : log)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }

  // Members are destroyed in reverse order: the subscription goes before the engine that holds the
  // animator, and the folder goes last, after the engine that reads from it.
  test::TempDir dir;
  std::unique_ptr<Engine> engine;
  GameObject* hero = nullptr;
  Recorder* recorder = nullptr;
  Animator* animator = nullptr;
  Subscription states;
  int frame = 0;
  Log log;
};

// At 0.125 s a frame, 0.25 s is reached in frame 2, 0.75 s in frame 6 and 1.25 s, the first
// footstep of the second loop, in frame 10. The controller lists the later footstep first, so the
// order heard comes from the times and not from the file.
TEST_F(AnimatorFixture, EventsFireOnTheFrameThatReachesThemOncePerLoop) {
  Frames(10);  // 1.25 s of a 1 s loop
  EXPECT_EQ(log, (Log{"enter Idle@1", "Step1@2", "Step2@6", "Step1@10"}));
  EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-4) << "looping states count their loops";
}

struct EventRateCase {
  const char* name;
  float speed;
  double dt;
  int frames;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const EventRateCase& c, std::ostream* os) { *os << c.name; }

class AnimatorEventRates : public AnimatorFixture, public ::testing::WithParamInterface<EventRateCase> {};

// However the clip time is cut into steps, each footstep fires exactly once per loop, in order.
TEST_P(AnimatorEventRates, EveryCrossingFiresExactlyOnce) {
  const auto& c = GetParam();
  animator->speed = c.speed;
  Frames(c.frames, c.dt);
  // The step is narrowed to float before multiplying. For FastAndRagged this gives 3.7 * 0.3 * 7 =
  // 7.77 s of clip, in steps of 1.11 s that are each longer than the whole loop.
  const double clipTime = static_cast<double>(c.speed) * static_cast<float>(c.dt) * c.frames;
  // Counts how often 0.25 + n and 0.75 + n have been reached. Normal covers 2.5 s: floor(2.25) + 1
  // = 3 first footsteps and floor(1.75) + 1 = 2 second ones, 5 in all. The formula needs at least
  // 0.25 s of clip time.
  const int expected = static_cast<int>(std::floor(clipTime - 0.25) + 1 + std::floor(clipTime - 0.75) + 1);
  Log steps;
  // Keeps five characters, which cuts the frame stamp off: "Step2@6" becomes "Step2". The frames
  // differ from case to case, but the alternation does not.
  for (const auto& e : log)
    if (e.rfind("Step", 0) == 0) steps.push_back(e.substr(0, 5));
  ASSERT_EQ(static_cast<int>(steps.size()), expected) << "clip time " << clipTime;
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], i % 2 == 0 ? "Step1" : "Step2") << i;
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorEventRates,
                         ::testing::Values(EventRateCase{"Normal", 1, 0.1, 25}, EventRateCase{"Speed2", 2, 0.1, 25},
                                           EventRateCase{"Speed2LargeSteps", 2, 1.0 / 3, 9},
                                           EventRateCase{"FastAndRagged", 3.7f, 0.3, 7}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// One way of speeding up the attack, with the full log expected from it. The two speeds are
// separate settings: one is the animator's own, the other reaches the Attack state through its
// speedParameter.
struct AttackCase {
  const char* name;
  float animatorSpeed;
  float attackSpeed;
  std::vector<std::string> log;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

class AnimatorAttack : public AnimatorFixture, public ::testing::WithParamInterface<AttackCase> {};

// Attack starts after frame 1, so its first step is frame 2. At normal speed it stands at 0.125 s
// there, 0.25 s in frame 3 (Strike) and 0.5 s in frame 5, where Done comes before the exit.
TEST_P(AnimatorAttack, PlayedStateReportsItsEventsAndLeavesAtItsEnd) {
  const auto& c = GetParam();
  animator->speed = c.animatorSpeed;
  animator->SetFloat("AttackSpeed", c.attackSpeed);
  Frames(1);
  // Drops the first "enter Idle@1", so that the log begins with what Play causes.
  log.clear();
  animator->Play("Attack");
  EXPECT_EQ(animator->CurrentStateName(), "Attack") << "Play switches at once";
  Frames(6);
  // Footsteps are left out because Idle is running again before the six frames are over: in the
  // normal case it is entered in frame 5 and reaches 0.25 s in frame 7.
  EXPECT_EQ(Without("Step"), c.log);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// Doubling either speed moves the clip 0.25 s a frame. Windup and Strike then share frame 2, still
// in time order, and Done and the return to Idle fall in frame 3 instead of 5.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorAttack,
    ::testing::Values(AttackCase{"Normal",
                                 1,
                                 1,
                                 {"exit Idle@2", "enter Attack@2", "Windup@2", "Strike(1.5,sword)@3", "Done@5",
                                  "exit Attack@5", "enter Idle@5"}},
                      AttackCase{"AnimatorSpeed2",
                                 2,
                                 1,
                                 {"exit Idle@2", "enter Attack@2", "Windup@2", "Strike(1.5,sword)@2", "Done@3",
                                  "exit Attack@3", "enter Idle@3"}},
                      AttackCase{"SpeedParameter2",
                                 1,
                                 2,
                                 {"exit Idle@2", "enter Attack@2", "Windup@2", "Strike(1.5,sword)@2", "Done@3",
                                  "exit Attack@3", "enter Idle@3"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Writes its object's name and the step it heard; may turn another object off once when it hears Step2.
class StepOrder final : public Component {
 public:
  std::vector<std::string>* out = nullptr;
  GameObject* turnOffOnStep2 = nullptr;
  void Awake() override {
    OnMessage("Step", [this](const MessageArg& arg) {
      out->push_back(gameObject()->name() + std::to_string(arg.intValue));
      // The exchange clears the pointer before the other object is switched off, so a later Step2
      // leaves that object alone once it has been turned on again.
      if (arg.intValue == 2 && turnOffOnStep2 != nullptr) std::exchange(turnOffOnStep2, nullptr)->SetActive(false);
    });
  }
};

// Thirty silent animators leave and rejoin around three that write down their footsteps, so the
// list of running animators shrinks and grows while the order of the listeners is watched. The
// fixture's own hero runs along but writes to a different log.
TEST_F(AnimatorFixture, APassSkipsAnimatorsTurnedOffInItAndKeepsItsOrderAsTheCrowdComesAndGoes) {
  std::vector<std::string> order;
  auto make = [&](const std::string& name, bool listens) {
    GameObject* o = GameObject::Create(name);
    if (listens) o->AddComponent<StepOrder>()->out = &order;
    EXPECT_TRUE(o->AddComponent<Animator>()->SetController("Hero"));
    return o;
  };
  GameObject* a = make("A", true);
  GameObject* b = make("B", true);
  make("C", true);
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 30; ++i) crowd.push_back(make("x", false));
  // Quarter-second frames: the idle loop's footsteps at 0.25 and 0.75 s fall on every other frame.
  Frames(1, 0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "B1", "C1"}));
  for (GameObject* o : crowd) o->SetActive(false);  // enough leave for the list to close up
  // Set after the first frame, so it acts at the next Step2: the idles stand at 0.25 s now and
  // reach 0.75 s two frames on. A comes before B in the pass, so B is off before its own Step2
  // would fire.
  a->GetComponent<StepOrder>()->turnOffOnStep2 = b;
  order.clear();
  // The third frame brings A and C to 1.0 s, the start of a loop. That is why B, starting over at
  // 0, is in step with them afterwards.
  Frames(3, 0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"A2", "C2"})) << "B was turned off before its turn in the pass";
  b->SetActive(true);  // starts its idle over, in step with the others, after them in the pass
  for (GameObject* o : crowd) o->SetActive(true);
  order.clear();
  // The first frame gives the three Step1 and the third the three Step2. B now comes last, having
  // joined the pass again behind C.
  Frames(4, 0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "C1", "B1", "A2", "C2", "B2"}));
}

// The last argument of Play is a normalized start time; Idle lasts 1 s, so 0.5 is also 0.5 s. From
// there frame 4 reaches 0.625 and frame 5 reaches 0.75. The second "enter Idle" shows that this is
// a real restart and not just a jump in time.
TEST_F(AnimatorFixture, PlayRestartsAStateThatIsAlreadyPlaying) {
  Frames(3);
  animator->Play("Idle", 0, 0.5f);
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-6);
  Frames(2);  // 0.5 -> 0.75: the second footstep, not the first again
  EXPECT_EQ(Only("Step"), (Log{"Step1@2", "Step2@5"}));
  EXPECT_EQ(Only("enter"), (Log{"enter Idle@1", "enter Idle@4"}));
}

// The attack lasts four frames, so eight leave plenty of time to be back in Idle. Were the trigger
// still set by then, the any-state transition would fire again and log a second "enter Attack".
TEST_F(AnimatorFixture, TriggerTakesTheAnyStateTransitionOnceAndIsConsumed) {
  Frames(1);
  animator->SetTrigger("Hit");
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  Frames(8);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger was used up by the first transition";
  EXPECT_EQ(Only("enter Attack"), (Log{"enter Attack@2"}));

  // Set and reset with no frame between them, so no transition gets to see the trigger.
  animator->SetTrigger("Hit");
  animator->ResetTrigger("Hit");
  Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// Each row changes at most one parameter, runs one frame and names the state expected after it, so
// row n is judged in frame n + 1. The rows build on each other and cannot be reordered freely:
// Count goes back to 0 before Open is used, since a Count of 3 would let the any-state transition
// lead from Open to Counted.
TEST_F(AnimatorFixture, ConditionsOnFloatsIntsAndBools) {
  struct Step {
    std::function<void(Animator&)> act;
    const char* state;
  };
  const std::vector<Step> steps = {
      {[](Animator& a) { a.SetFloat("Speed", 0.4f); }, "Idle"},
      {[](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
      {[](Animator& a) { a.SetFloat("Speed", 0.1f); }, "Idle"},
      {[](Animator& a) { a.SetInteger("Count", 2); }, "Idle"},
      {[](Animator& a) { a.SetInteger("Count", 3); }, "Counted"},
      {[](Animator& a) { a.SetInteger("Count", 0); }, "Counted"},
      {[](Animator& a) { a.SetBool("Open", true); }, "Open"},
      {[](Animator&) {}, "Open"},
      {[](Animator& a) { a.SetBool("Open", false); }, "Idle"},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].act(*animator);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), steps[i].state) << "step " << i;
  }
  // Open is set before frame 7 and still true in frame 8. The any-state transition's condition
  // holds there too, yet only one enter is logged.
  EXPECT_EQ(Only("enter Open"), (Log{"enter Open@7"})) << "a held condition does not restart its own state";
}

// With a time scale of 0, scaled time does not move, so the fixture's animator stays at 0 while
// the unscaled one covers 4 * 0.125 = 0.5 s of its one-second Idle.
TEST_F(AnimatorFixture, UnscaledAnimatorsRunWhileTheGameIsPaused) {
  GameObject* ui = GameObject::Create("Ui");
  Animator* unscaled = ui->AddComponent<Animator>();
  unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
  unscaled->SetController("Hero");
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(animator->NormalizedTime(), 0.0f);
  EXPECT_NEAR(unscaled->NormalizedTime(), 0.5f, 1e-4);
}

// Speed has to fall back to 0 together with the state: if it stayed at 1, the next frame would
// lead straight from Idle to Run again.
TEST_F(AnimatorFixture, RebindAndReenablingStartOverInTheDefaultState) {
  animator->SetFloat("Speed", 1);
  Frames(3);
  ASSERT_EQ(animator->CurrentStateName(), "Run");
  animator->Rebind();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f) << "parameters go back to their defaults";
  Frames(1);
  EXPECT_EQ(Only("exit Run"), (Log{"exit Run@4"}));

  // Counted has no transitions of its own, so only switching the object off and on can explain the
  // return to Idle.
  animator->Play("Counted");
  Frames(2);
  hero->SetActive(false);
  Frames(2);
  hero->SetActive(true);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(animator->NormalizedTime(), 0.0f);
  // The counter also advances while the hero is off: 4 + 2 + 2 makes this frame 9. Idle is only at
  // 0.125 s in it, before its first footstep, so the enter is still the last entry.
  Frames(1);
  EXPECT_EQ(log.back(), "enter Idle@9");
}

// Writes enters as "+State" and exits as "-State" in one list, which shows their order as well as
// their number.
class StateHook final : public AnimatorStateBehaviour {
 public:
  std::vector<std::string> heard;
  void OnStateEnter(Animator&, const AnimatorStateChange& c) override { heard.push_back("+" + c.state); }
  void OnStateExit(Animator&, const AnimatorStateChange& c) override { heard.push_back("-" + c.state); }
};

// Two hooks sit on the same object and differ only in being enabled, so the empty list of the
// second comes from its being off. Both are added before the first frame, early enough to hear the
// default state's enter.
TEST_F(AnimatorFixture, StateBehavioursOnTheObjectHearEntersAndExits) {
  StateHook* hook = hero->AddComponent<StateHook>();
  StateHook* off = hero->AddComponent<StateHook>();
  off->SetEnabled(false);
  Frames(1);
  animator->SetTrigger("Hit");
  Frames(6);
  EXPECT_EQ(hook->heard, (std::vector<std::string>{"+Idle", "-Idle", "+Attack", "-Attack", "+Idle"}));
  EXPECT_TRUE(off->heard.empty());
}

// The callback calls Play while a state change is being reported. It reacts only to Run, so the
// enter of Counted that it causes does not call Play again and the chain ends, all within frame 1.
TEST_F(AnimatorFixture, ListenersMayPlayStatesFromTheirCallbacks) {
  auto redirect = animator->AddStateListener([this](const AnimatorStateChange& c) {
    if (c.entered && c.state == "Run") animator->Play("Counted");
  });
  animator->Play("Run");
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Counted");
  EXPECT_EQ(Only("enter"), (Log{"enter Idle@1", "enter Run@1", "enter Counted@1"}));
}

// At speed 2 a step of 1/3 s moves the clip 0.667 s, past Strike at 0.25 and Done at 0.5. Strike's
// handler plays Run, so the rest of that step must not deliver Done for a state that has been
// left.
TEST_F(AnimatorFixture, AnEventThatChangesTheStateEndsTheStep) {
  // Takes the place of the handler registered in Awake: the log is expected to hold the plain
  // "Strike@1" and no "Strike(1.5,sword)@1" beside it.
  recorder->OnMessage("Strike", [this](const MessageArg&) {
    recorder->Add("Strike");
    animator->Play("Run");
  });
  animator->speed = 2;
  animator->Play("Attack");
  Frames(1, 1.0 / 3);  // the whole clip in one step
  EXPECT_EQ(Only("Strike"), (Log{"Strike@1"}));
  EXPECT_TRUE(Only("Done").empty()) << "the attack was left before its end";
  EXPECT_EQ(animator->CurrentStateName(), "Run");
}

// 25 frames are 3.125 s of Idle, in which six footsteps come due, from 0.25 to 2.75 s. With the
// recorder gone none has a receiver, and the six together may cause one warning.
TEST_F(AnimatorFixture, AnEventWithoutReceiverWarnsOnce) {
  LogCapture capture;
  Object::Destroy(recorder);
  Frames(25);
  size_t warnings = 0;
  for (const auto& line : capture.Lines())
    if (line.level == LogLevel::Warning && line.message.find("'Step' has no receiver") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1u);
}

TEST_F(AnimatorFixture, UnknownStatesAndParametersWarnAndChangeNothing) {
  LogCapture capture;
  Frames(1);
  animator->Play("Fly");
  animator->SetFloat("Altitude", 3);
  // Speed exists but is a float, so this is a different case from the unknown name above and has
  // its own message.
  animator->SetBool("Speed", true);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(animator->HasState("Fly"));
  EXPECT_TRUE(animator->HasState("Run"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no state 'Fly'"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no parameter 'Altitude'"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'Speed' is of another type"));
}

// Covers the path through asset data, where speed, updateMode and controller come from JSON
// fields. With the time scale at 0 the clip moves only if updateMode 1 selects unscaled time:
// 0.125 * 2 = 0.25.
TEST(AnimatorTemplate, AnAnimatorBuiltFromATemplatePlaysItsController) {
  test::TempDir dir;
  dir.Write("anim/Hero.json", kHero);
  dir.Write("templates/Hero.json", R"({ "name": "Hero",
    "components": [ { "type": "Animator", "controller": "Hero", "speed": 2, "updateMode": 1 } ] })");
  Engine engine(EngineOptions{dir.str(), 0});
  GameObject* hero = engine.assets().Instantiate("Hero");
  ASSERT_NE(hero, nullptr);
  Animator* animator = hero->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  Time::SetTimeScale(0);
  engine.StepFrame(0.125);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-4) << "speed 2 on unscaled time";
}

// A controller with one mistake in it, and a piece of the message that must be logged for it. The
// piece is searched for within the line, so the wording around it may change.
struct BadController {
  const char* name;
  const char* json;
  const char* error;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const BadController& c, std::ostream* os) { *os << c.name; }

class AnimatorBadControllers : public ::testing::TestWithParam<BadController> {};

// The engine starts before the capture, so only what is logged from SetController on is searched.
// Besides naming the problem, the log has to name the file, or the author of the asset would not
// know where to look.
TEST_P(AnimatorBadControllers, LogTheProblemAndLeaveAnInertAnimator) {
  test::TempDir dir;
  dir.Write("anim/Bad.json", GetParam().json);
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture capture;
  Animator* animator = GameObject::Create("Thing")->AddComponent<Animator>();
  EXPECT_FALSE(animator->SetController("Bad"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, GetParam().error)) << "expected an error about: " << GetParam().error;
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Bad.json")) << "the error names the file";
  // None of these calls has a controller to work on. They must return without harm, and the frame
  // after them must pass with no current state.
  animator->Play("Idle");
  animator->SetTrigger("Hit");
  engine.StepFrame(0.1);
  EXPECT_EQ(animator->CurrentStateName(), "");
  EXPECT_FALSE(animator->HasState("Idle"));
}

// Builds a controller with a plain Idle and a state B that takes the extra members. The pieces are
// joined as adjacent string literals, so the argument must itself be a literal, and it must be
// valid JSON after a comma.
#define STATES_WITH(extra) \
  R"({ "layers": [ { "states": [ { "name": "Idle", "length": 1 }, { "name": "B", "length": 1, )" extra R"( } ] } ] })"

// Apart from its one mistake each controller is kept acceptable, so that the expected message is
// the one reported. The transition to Nowhere, for instance, has an exitTime; without it the
// complaint could be about a transition that has no way to happen.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorBadControllers,
    ::testing::Values(
        BadController{"BrokenJson", R"({ "layers": [ )", "malformed JSON"},
        BadController{"NoLayers", R"({ "parameters": [] })", "'layers' must list at least one layer"},
        BadController{"MissingLength", R"({ "layers": [ { "states": [ { "name": "Idle" } ] } ] })",
                      "states[0] (Idle): 'length' is missing"},
        BadController{"ZeroLength", R"({ "layers": [ { "states": [ { "name": "Idle", "length": 0 } ] } ] })",
                      "'length' must be at least"},
        BadController{"TypoInAKey", R"({ "layers": [ { "states": [ { "name": "Idle", "lenght": 1 } ] } ] })",
                      "unknown key 'lenght'"},
        BadController{"TransitionToNowhere", STATES_WITH(R"("transitions": [ { "to": "Nowhere", "exitTime": 1 } ])"),
                      "no state 'Nowhere'"},
        BadController{"UnknownParameter", STATES_WITH(R"("transitions": [ { "to": "Idle",
                                  "conditions": [ { "parameter": "Ghost", "mode": "true" } ] } ])"),
                      "no parameter 'Ghost'"},
        BadController{"ModeNotFittingType",
                      R"({ "parameters": [ { "name": "Open", "type": "bool" } ], "layers": [ { "states": [
                           { "name": "Idle", "length": 1, "transitions": [ { "to": "Idle",
                             "conditions": [ { "parameter": "Open", "mode": "greater", "value": 1 } ] } ] } ] } ] })",
                      "does not fit the type"},
        BadController{"TransitionWithNoWayToHappen", STATES_WITH(R"("transitions": [ { "to": "Idle" } ])"),
                      "needs an 'exitTime' or at least one condition"},
        BadController{"EventOutsideTheClip", STATES_WITH(R"("events": [ { "time": 2, "function": "Late" } ])"),
                      "is outside the clip"},
        BadController{"BadParameterType", R"({ "parameters": [ { "name": "P", "type": "string" } ],
                      "layers": [ { "states": [ { "name": "Idle", "length": 1 } ] } ] })",
                      "is not float, int, bool or trigger"},
        BadController{"UnknownDefaultState",
                      R"({ "layers": [ { "defaultState": "Sleep", "states": [ { "name": "Idle", "length": 1 } ] } ] })",
                      "default state 'Sleep'"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// With no file there is no JSON to find fault with, so the message names the controller that was
// asked for. The frame afterwards must pass as it does for a broken one.
TEST(AnimatorBadController, AMissingFileIsLoggedToo) {
  test::TempDir dir;
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture capture;
  Animator* animator = GameObject::Create("Thing")->AddComponent<Animator>();
  EXPECT_FALSE(animator->SetController("Nowhere"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "controller 'Nowhere' could not be loaded"));
  engine.StepFrame(0.1);
}

// ---- loose clips played through a graph ----

constexpr const char* kWaveClip = R"({ "length": 0.5,
  "events": [ { "time": 0, "function": "Windup" }, { "time": 0.25, "function": "Strike", "float": 2, "string": "wave" } ] })";
// Its length is two default frames and the event sits in the middle, so Done falls on every odd
// frame from the start of the clip.
constexpr const char* kSpinClip =
    R"({ "length": 0.25, "loop": true, "events": [ { "time": 0.125, "function": "Done" } ] })";

// The clip file is written after the engine has started, so it has to be read when PlayClip asks
// for it. Wave begins in frame 2, Strike at 0.25 s follows in frame 3, and the clip ends in frame
// 5; the frames after that must add nothing to the log.
TEST_F(AnimatorFixture, ALooseClipPlaysInPlaceOfTheControllerUntilItsGraphGoes) {
  dir.Write("anim/Clips/Wave.json", kWaveClip);
  Frames(1);  // Idle at 0.125
  {
    PlayableGraph graph = PlayableGraph::PlayClip(*animator, "Clips/Wave");
    ASSERT_TRUE(graph.IsValid());
    Frames(8);  // 1 s: twice the clip's length
    EXPECT_EQ(log, (Log{"enter Idle@1", "Windup@2", "Strike(2.0,wave)@3"}))
        << "the clip's events fire once, the controller's footsteps not at all";
    EXPECT_FLOAT_EQ(animator->ClipNormalizedTime(), 1.0f) << "a clip that does not loop holds at its end";
    EXPECT_NEAR(animator->NormalizedTime(), 0.125f, 1e-4) << "the controller held where it was";
  }  // the graph goes
  EXPECT_EQ(animator->playingClip(), nullptr);
  log.clear();
  // Idle goes on from 0.125 to 0.25 s, which is its first footstep. Had it run on under the clip,
  // it would be at 1.25 s by now with several footsteps logged.
  Frames(1);
  EXPECT_EQ(log, (Log{"Step1@10"})) << "the controller goes on from where it held";
}

// An animator plays one loose clip at a time, and a later PlayClip replaces the earlier. Wave is
// replaced before a frame has run, so even its event at time 0 is never heard. Spin reaches Done
// at 0.125 s in frame 1 and at 0.375 s, in its second loop, in frame 3.
TEST_F(AnimatorFixture, AnEarlierGraphDoesNotStopALaterPlayAndLoopingClipsFireEveryLoop) {
  dir.Write("anim/Clips/Wave.json", kWaveClip);
  dir.Write("anim/Clips/Spin.json", kSpinClip);
  PlayableGraph first = PlayableGraph::PlayClip(*animator, "Clips/Wave");
  PlayableGraph second = PlayableGraph::PlayClip(*animator, "Clips/Spin");
  // The first graph no longer owns what is playing, so destroying it must leave Spin alone. Doing
  // it twice shows that a second Destroy does nothing.
  first.Destroy();
  first.Destroy();
  ASSERT_NE(animator->playingClip(), nullptr);
  EXPECT_EQ(animator->playingClip()->name, "Clips/Spin");
  Frames(4);  // 0.5 s: two loops of the spin
  EXPECT_EQ(Only("Done"), (Log{"Done@1", "Done@3"}));
  EXPECT_TRUE(Only("Windup").empty()) << "the replaced clip plays no more";

  // Ownership of the playing clip passes to the new graph. From here on, only destroying that one
  // may stop the clip.
  PlayableGraph moved = std::move(second);
  EXPECT_FALSE(second.IsValid());  // NOLINT(bugprone-use-after-move): a moved-from graph is empty
  second.Destroy();
  EXPECT_NE(animator->playingClip(), nullptr) << "destroying the moved-from graph stops nothing";
  moved.Destroy();
  EXPECT_EQ(animator->playingClip(), nullptr);
}

// The graph must notice by itself that its animator is gone. After the destroyed hero has left,
// the fixture's hero, recorder and animator pointers must not be used any more.
TEST_F(AnimatorFixture, AGraphOutlivingItsAnimatorIsInvalidAndSafeToDestroy) {
  dir.Write("anim/Clips/Wave.json", kWaveClip);
  PlayableGraph graph = PlayableGraph::PlayClip(*animator, "Clips/Wave");
  Object::Destroy(hero);
  Frames(1);
  EXPECT_FALSE(graph.IsValid());
  graph.Destroy();
}

struct BadClip {
  const char* name;
  const char* json;  // null: no file
  const char* error;
};
// gtest finds this function through the type of its argument, so it has to stay in the same
// namespace as BadClip.
void PrintTo(const BadClip& c, std::ostream* os) { *os << c.name; }

class AnimatorBadClips : public ::testing::TestWithParam<BadClip> {};

// A failed PlayClip must not disturb what was playing: the controller moves on by the full 0.25 s,
// which it would not do if a clip had taken its place.
TEST_P(AnimatorBadClips, GiveAnInvalidGraphAndLeaveTheControllerPlaying) {
  test::TempDir dir;
  dir.Write("anim/Hero.json", kHero);
  if (GetParam().json != nullptr) dir.Write("anim/Clips/Bad.json", GetParam().json);
  Engine engine(EngineOptions{dir.str(), 0});
  LogCapture capture;
  Animator* animator = GameObject::Create("Thing")->AddComponent<Animator>();
  ASSERT_TRUE(animator->SetController("Hero"));
  PlayableGraph graph = PlayableGraph::PlayClip(*animator, "Clips/Bad");
  EXPECT_FALSE(graph.IsValid());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, GetParam().error)) << "expected an error about: " << GetParam().error;
  engine.StepFrame(0.25);
  EXPECT_EQ(animator->playingClip(), nullptr);
  EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-4);
}

// The Transitions case uses a key that is valid in a controller's state: a loose clip shares
// length and events with a state, but nothing that leads to other states.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorBadClips,
    ::testing::Values(BadClip{"Missing", nullptr, "clip 'Clips/Bad' could not be loaded"},
                      BadClip{"NotAnObject", "[1, 2]", "a clip must be an object"},
                      BadClip{"Transitions", R"({ "length": 1, "transitions": [] })", "unknown key 'transitions'"},
                      BadClip{"ZeroLength", R"({ "length": 0 })", "'length' must be at least"},
                      BadClip{"EventOutside", R"({ "length": 1, "events": [ { "time": 3, "function": "X" } ] })",
                              "is outside the clip"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace engine
