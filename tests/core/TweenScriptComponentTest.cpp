/*
 * Plays chains of tween steps on a bare object and compares positions, scales and event times with
 * values worked out by hand. Make adds a TweenScriptComponent to an inactive object and fills in
 * its steps; the test then activates the object, which builds the chain and, with AutoPlay, starts
 * it. Frames advances game time by 0.1 s a step, and events note their name and time in log. The
 * last test loads the same component from a JSON template instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/presentation/TweenScriptComponent.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

using Type = TweenScriptComponent::Type;
using Step = TweenScriptComponent::TweenInfo;
using Log = std::vector<std::string>;

// Steps are played on a plain object; each step's event notes "<name>@<seconds of game time>".
class TweenScriptTest : public ::testing::Test {
 protected:
  // The component on a fresh object, woken once its steps are in place.
  TweenScriptComponent* Make(std::vector<Step> steps,
                             TweenScriptComponent::Loop loop = TweenScriptComponent::Loop::Once, bool autoPlay = true) {
    // Replaces the fixture's object, so X() and later SetActive calls refer to the newest one. The
    // caller has to activate it, since it is left inactive here.
    object = engine::GameObject::Create("Box");
    object->SetActive(false);
    auto* c = object->AddComponent<TweenScriptComponent>();
    c->Tweens = std::move(steps);
    c->LoopType = loop;
    c->AutoPlay = autoPlay;
    return c;
  }
  // A linear move, so the expected position is simply x times the share of the duration that has
  // passed. An empty note adds no listener.
  Step Move(float x, float duration, float delay, const std::string& note = "") {
    Step s;
    s.TweenType = Type::LocalMoveX;
    s.Value = x;
    s.Duration = duration;
    s.Delay = delay;
    s.EaseType = engine::Ease::Linear;
    if (!note.empty()) s.Callback.AddListener(Note(note));
    return s;
  }
  // The event of this kind of step is raised after its delay; the duration then passes before the
  // next step begins.
  Step Wait(float delay, float duration, const std::string& note) {
    Step s;
    s.TweenType = Type::DelayCallback;
    s.Delay = delay;
    s.Duration = duration;
    s.Callback.AddListener(Note(note));
    return s;
  }
  engine::AuthoredEvent::Listener Note(const std::string& what) {
    // Copies the name but keeps a pointer to the fixture, whose log must outlive the component.
    return [this, what](const engine::MessageArg&) { log.push_back(what + "@" + Seconds()); };
  }
  static std::string Seconds() {
    char text[16];
    // One decimal matches the 0.1 s frames and hides the rounding error of adding them up.
    std::snprintf(text, sizeof text, "%.1f", engine::Time::time());
    return text;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFrame(0.1);
  }
  float X() const { return object->transform()->localPosition().x; }

  engine::Engine engine;
  engine::GameObject* object = nullptr;
  Log log;
};

TEST_F(TweenScriptTest, StepsRunOneAfterAnotherEachAfterItsDelayThenTheChainsEndCallback) {
  Step scale;
  scale.TweenType = Type::ScaleX;
  scale.Value = 2;
  scale.Duration = 0.2f;
  scale.EaseType = engine::Ease::Linear;
  scale.Callback.AddListener(Note("scaled"));
  // Worked out: the move waits to 0.2 and ends at 0.7; the wait fires at 1.0 and lasts to 1.4; the
  // scale runs from 1.4 to 1.6.
  TweenScriptComponent* c = Make({Move(10, 0.5f, 0.2f, "moved"), Wait(0.3f, 0.4f, "waited"), scale});
  c->AddCallback([this] { log.push_back("end@" + Seconds()); });
  object->SetActive(true);

  Frames(2);
  EXPECT_FLOAT_EQ(X(), 0) << "the first move waits out its 0.2 s delay";
  Frames(3);
  EXPECT_NEAR(X(), 6, 1e-3) << "0.3 s into a 0.5 s move to 10";
  Frames(10);
  EXPECT_FLOAT_EQ(X(), 10);
  // 15 frames make 1.5 s, halfway through the 0.2 s scale from 1 to 2.
  EXPECT_NEAR(object->transform()->localScale().x, 1.5f, 1e-3) << "the scale starts after the wait's 0.4 s";
  Frames(2);
  EXPECT_EQ(log, (Log{"moved@0.7", "waited@1.0", "scaled@1.6", "end@1.6"}))
      << "each delay starts once the step before has raised its event; the chain's callback comes last";
  EXPECT_FLOAT_EQ(c->GetSequence().Duration(), 1.6f) << "the chain lasts the sum of its delays and durations";
}

TEST_F(TweenScriptTest, LoopsRepeatTheChainAndItsEndCallbackForever) {
  struct Case {
    TweenScriptComponent::Loop loop;
    float xAt07;   // 0.7 s in: 0.2 s into the second play of a 0.5 s move to 10
    int endsBy27;  // a yoyo reaches the chain's end on every other play
  };
  // At 0.7 s the second play is 0.2 s old: a restart stands at 4, a yoyo on its way back at 10 - 4
  // = 6. By 2.7 s a restart has ended at 0.5, 1.0, 1.5, 2.0 and 2.5, a yoyo at 0.5, 1.5 and 2.5.
  const Case cases[] = {
      {TweenScriptComponent::Loop::Once, 10, 1},
      {TweenScriptComponent::Loop::Restart, 4, 5},
      {TweenScriptComponent::Loop::Yoyo, 6, 3},
  };
  for (const Case& k : cases) {
    TweenScriptComponent* c = Make({Move(10, 0.5f, 0)}, k.loop);
    int ends = 0;
    c->AddCallback([&ends] { ++ends; });
    object->SetActive(true);
    Frames(7);
    EXPECT_NEAR(X(), k.xAt07, 1e-3) << "loop kind " << static_cast<int>(k.loop);
    Frames(20);
    EXPECT_EQ(ends, k.endsBy27) << "loop kind " << static_cast<int>(k.loop);
    // The endless chains must go before this pass of the loop ends, because their callback holds a
    // reference to its local ends.
    engine::Object::Destroy(object);
    engine.StepFrame(0.1);
  }
}

TEST_F(TweenScriptTest, EnablingReplaysFromTheStartUnlessDisablingKilledTheChain) {
  for (bool killOnDisable : {false, true}) {
    TweenScriptComponent* c = Make({Move(10, 0.5f, 0)});
    c->OnEnablePlay = true;
    c->IsOnDisableCheck = killOnDisable;
    object->SetActive(true);
    // 0.6 s, a little more than the move's 0.5 s, so the chain has finished before the object is
    // switched off.
    Frames(6);
    ASSERT_FLOAT_EQ(X(), 10);
    object->SetActive(false);
    object->SetActive(true);
    Frames(2);
    if (killOnDisable) {
      EXPECT_FLOAT_EQ(X(), 10) << "a killed chain stays killed, even with OnEnablePlay";
      EXPECT_FALSE(c->GetSequence().IsActive());
      // A killed chain cannot be revived, so a new one is built. After one frame it is 0.1 s into
      // its 0.5 s and cannot be complete yet.
      c->InitSequence();
      Frames(1);
      EXPECT_FALSE(c->GetSequence().IsComplete()) << "InitSequence builds a new chain";
    } else {
      EXPECT_NEAR(X(), 4, 1e-3) << "the chain replays from its start values";
    }
    engine::Object::Destroy(object);
    engine.StepFrame(0.1);
  }
}

// The plain object has nothing with an alpha. The fade's 1 s delay, its 1 s duration and its event
// all drop out, so the second note comes at 0.2 + 0.1 = 0.3 and not two seconds later.
TEST_F(TweenScriptTest, AFadeWithNothingToFadeIsLeftOutAndTheStepsAroundItRunBackToBack) {
  Step fade;
  fade.TweenType = Type::Alpha;
  fade.Value = 0;
  fade.Duration = 1;
  fade.Delay = 1;
  fade.Callback.AddListener(Note("faded"));
  Make({Move(10, 0.2f, 0, "first"), fade, Wait(0.1f, 0, "second")});
  object->SetActive(true);
  Frames(4);
  EXPECT_EQ(log, (Log{"first@0.2", "second@0.3"}));
}

TEST_F(TweenScriptTest, WithoutAutoPlayTheChainWaitsAtItsStartUntilPlayed) {
  TweenScriptComponent* c = Make({Move(10, 0.5f, 0)}, TweenScriptComponent::Loop::Once, false);
  object->SetActive(true);
  Frames(3);
  EXPECT_FLOAT_EQ(X(), 0);
  // Starts the waiting chain. The three idle frames before do not count: after 0.3 s the move
  // stands at 6.
  c->InitStart();
  Frames(3);
  EXPECT_NEAR(X(), 6, 1e-3);
  c->InitPause();
  Frames(3);
  EXPECT_FLOAT_EQ(X(), 0) << "InitPause rewinds to the start and holds there";

  // This makes a second object, and activating it builds a chain without steps. Neither the
  // missing AutoPlay nor the Restart loop has an effect on it.
  TweenScriptComponent* empty = Make({}, TweenScriptComponent::Loop::Restart, false);
  object->SetActive(true);
  EXPECT_TRUE(empty->GetSequence().IsPlaying()) << "an empty chain is neither paused";
  EXPECT_FLOAT_EQ(empty->GetSequence().Duration(), 0) << "nor looped";
}

TEST(TweenScriptTemplate, StepsTheirEasesAndBoundCallsLoadFromATemplate) {
  engine::test::TempDir dir;
  dir.Write("templates/Effect/Pop.json", R"({ "name": "Pop",
    "components": [{ "type": "TweenScriptComponent", "LoopType": 0, "OnEnablePlay": true, "Tweens": [
      { "TweenType": 8, "To": [2, 2, 1], "Duration": 0.2, "EaseType": "OutBack" },
      { "TweenType": 5, "Delay": 0.1, "Callback": [{ "target": "#Spark", "message": "Restart" }] }] }],
    "children": [{ "name": "Spark", "components": [{ "type": "TweenScriptComponent", "AutoPlay": false,
      "Tweens": [{ "TweenType": 1, "To": [0, 5, 0], "Duration": 0.1, "customGraph": true,
                   "customCurve": [[0, 0], [1, 1]] }] }] }] })");
  engine::Engine engine{engine::EngineOptions{dir.str(), 0}};
  // The component types must be registered before the template is instantiated, since the JSON
  // names them by text.
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  engine::GameObject* pop = engine.assets().Instantiate("Effect/Pop");
  ASSERT_NE(pop, nullptr);
  const auto* c = pop->GetComponent<TweenScriptComponent>();
  ASSERT_EQ(c->Tweens.size(), 2u);
  EXPECT_EQ(c->Tweens[0].EaseType, engine::Ease::OutBack);
  EXPECT_TRUE(c->OnEnablePlay);
  // The scale takes 0.2 s, the callback waits 0.1 s more, and the child's move takes 0.1 s: 0.4 s
  // in all, so 0.6 s leaves room for a frame's delay in the call.
  for (int i = 0; i < 6; ++i) engine.StepFrame(0.1);
  EXPECT_FLOAT_EQ(pop->transform()->localScale().x, 2);
  EXPECT_FLOAT_EQ(pop->Find("Spark")->transform()->localPosition().y, 5)
      << "the bound call restarted the paused chain of the child";
}

}  // namespace
}  // namespace Quorvane
