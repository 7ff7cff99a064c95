/*
 * Drives events whose calls are written as JSON in a template, from load to delivery. Load writes
 * a board whose Trigger holds the given calls and whose child Desk carries a Bell and a Lamp, then
 * instantiates it. Invoking the event sends the messages, and the two listeners append what they
 * hear to the fixture's list through g_heard. The tests compare that list or search the captured
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/AuthoredEvent.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

// The list of the running test, or null outside one. The registry creates the listeners from a
// type name, so they have no constructor argument through which to get the list.
std::vector<std::string>* g_heard = nullptr;

// Notes the messages "Ring" and "Close" as "<type>.<message>(<argument>)".
template <const char* Name>
class Listener : public Component {
 public:
  Listener() {
    for (const char* message : {"Ring", "Close"}) {
      // The pointer is captured by value: it points at a string literal, which outlives both the
      // loop variable and the component.
      OnMessage(message, [message](const MessageArg& a) {
        if (g_heard == nullptr) return;
        // x is cut to a whole number, so 120 reads "120" rather than "120.000000".
        g_heard->push_back(std::string(Name) + "." + message + "(" + a.stringValue + "," + std::to_string(a.intValue) +
                           "," + std::to_string(static_cast<int>(a.vectorValue.x)) + ")");
      });
    }
  }
};
// A template argument of type const char* must point at an object with static storage and may not
// be a string literal, hence these named arrays.
constexpr char kBell[] = "Bell";
constexpr char kLamp[] = "Lamp";
using Bell = Listener<kBell>;
using Lamp = Listener<kLamp>;

class Trigger : public Component {
 public:
  AuthoredEvent onFire;
  void Bind(Fields& f) override { f("onFire", onFire); }
};

class AuthoredEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Instance().Register<Bell>("Bell");
    ComponentRegistry::Instance().Register<Lamp>("Lamp");
    ComponentRegistry::Instance().Register<Trigger>("Trigger");
    g_heard = &heard;
  }
  void TearDown() override { g_heard = nullptr; }
  // Each load writes a template of its own: the engine keeps a template it has read.
  GameObject* Load(const std::string& calls) {
    const std::string address = "Test/Board" + std::to_string(++loads);
    dir.Write("templates/" + address + ".json", R"({ "name": "Board",
      "components": [{ "type": "Trigger", "onFire": )" +
                                                    calls + R"( }],
      "children": [{ "name": "Desk", "components": [{ "type": "Bell" }, { "type": "Lamp" }] }] })");
    return engine.assets().Instantiate(address);
  }
  test::TempDir dir;
  // Must stay below dir: members are built in the order of declaration, and the options read dir's
  // path.
  Engine engine{EngineOptions{dir.str(), 0}};
  std::vector<std::string> heard;
  int loads = 0;
};

TEST_F(AuthoredEventTest, AuthoredCallsReachTheirTargetsInOrderThenTheCodeListeners) {
  GameObject* board = Load(R"([
      { "target": "#Desk", "message": "Ring" },
      { "target": "#Desk", "component": "Lamp", "message": "Close", "string": "now", "int": 3 }])");
  ASSERT_NE(board, nullptr);
  AuthoredEvent& event = board->GetComponent<Trigger>()->onFire;
  event.AddListener([this](const MessageArg& a) { heard.push_back("code(" + std::to_string(a.intValue) + ")"); });

  MessageArg tap;
  tap.intValue = 7;
  tap.vectorValue = {120, 0};
  event.Invoke(tap);
  // The first call names no component, so both Bell and Lamp hear it, with the tap's 7 and 120.
  // The second brings its own string and int, which replace the whole argument: x reads 0, not
  // 120.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"Bell.Ring(,7,120)", "Lamp.Ring(,7,120)", "Lamp.Close(now,3,0)", "code(7)"}))
      << "a call without an argument of its own passes the invoker's on; a named component alone hears its call";
}

TEST_F(AuthoredEventTest, CallsNobodyTakesOrWhoseTargetIsGoneAreReportedAndSkipped) {
  GameObject* board = Load(R"([{ "target": "#Desk", "message": "Dance" }, { "target": "#Desk", "message": "Ring" }])");
  ASSERT_NE(board, nullptr);
  const AuthoredEvent& event = board->GetComponent<Trigger>()->onFire;
  LogCapture log;
  event.Invoke();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Dance'"));
  EXPECT_EQ(heard.size(), 2u) << "the next call still runs";

  // Destruction waits for the end of a frame, so the step is needed before the target is really
  // gone.
  Object::Destroy(board->Find("Desk"));
  engine.StepFrame(0.016);
  heard.clear();
  event.Invoke();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is gone"));
}

TEST_F(AuthoredEventTest, MalformedCallsFailTheLoadNamingTheProblem) {
  struct Case {
    const char* calls;
    const char* problem;
  };
  // Each row breaks one rule: no message, no target, a path that leads nowhere, an unknown key, a
  // value of the wrong kind.
  const Case cases[] = {
      {R"([{ "target": "#Desk" }])", "\"message\""},
      {R"([{ "message": "Ring" }])", "\"target\""},
      {R"([{ "target": "#Nowhere", "message": "Ring" }])", "Nowhere"},
      {R"([{ "target": "#Desk", "message": "Ring", "volume": 3 }])", "volume"},
      {R"([{ "target": "#Desk", "message": "Ring", "int": "three" }])", "\"int\""},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(Load(c.calls), nullptr) << c.calls;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem)) << c.calls;
  }
}

}  // namespace
}  // namespace engine
