/*
 * Exercises the effect pool through its whole cycle. MultiPlay takes an idle instance at once or
 * loads a new one, which reaches the callback a frame later; a direct return, the auto-remove
 * delay, OnForceCollect or the end of the last tween chain puts it back. The fixture writes small
 * templates to a temporary folder, builds an engine over it and gives the EffectSystem one parent
 * for each layer. Tests then step frames by hand and read the hand-out and idle counts and the
 * static creation counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/Effect.h"
#include "core/EffectSystem.h"
#include "core/presentation/TweenScriptComponent.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TempAssets.h"

namespace Quorvane {
namespace {

// Effects whose instances count their creation, so a test sees every template load.
template <int Layer>
class CountedEffect final : public Effect {
 public:
  // Layer picks the path and the two flags at compile time: 1 sets the flag for the UI parent, 2
  // the one for the world canvas, and 0 sets neither, which leaves the game root.
  static constexpr EffectPathAttribute kEffectPath{Layer == 0   ? "Effect/Test/Root"
                                                   : Layer == 1 ? "Effect/Test/Ui"
                                                                : "Effect/Test/World",
                                                   Layer == 1, Layer == 2};
  // Shared by all instances of one Layer and by all tests of the process, so the fixture sets it
  // back to 0. Reuse from the pool does not raise it, since Awake does not run again.
  static inline int created = 0;
  void Awake() override { ++created; }
};
using RootEffect = CountedEffect<0>;
using UiEffect = CountedEffect<1>;
using WorldEffect = CountedEffect<2>;

// Its template carries tween chains, and the test with this class checks the return that those
// chains trigger.
class TweenedEffect final : public Effect {
 public:
  static constexpr EffectPathAttribute kEffectPath{"Effect/Test/Tweened", false, false};
};

// Four frames add up to exactly 1 s, with no rounding error to blur the frame counts below.
constexpr double kFrame = 0.25;  // exact in binary

class EffectSystemTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, as the registry is a process-wide singleton. The strings must
  // match the "type" values in the templates that the constructor writes.
  static void SetUpTestSuite() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<RootEffect>("TestRootEffect");
    registry.Register<UiEffect>("TestUiEffect");
    registry.Register<WorldEffect>("TestWorldEffect");
    registry.Register<TweenedEffect>("TestTweenedEffect");
    registry.Register<TweenScriptComponent>("TweenScriptComponent");
  }

  EffectSystemTest() {
    dir.Write("templates/Effect/Test/Root.json", R"({ "name": "Root", "components": [{ "type": "TestRootEffect" }] })");
    dir.Write("templates/Effect/Test/Ui.json", R"({ "name": "Ui", "components": [{ "type": "TestUiEffect" }] })");
    // A pop whose chain lasts 0.5 s, then a spark whose chain lasts 1 s.
    dir.Write("templates/Effect/Test/Tweened.json", R"({ "name": "Tweened", "components": [
        { "type": "TestTweenedEffect" },
        { "type": "TweenScriptComponent", "Tweens": [{ "TweenType": 8, "To": [2, 2, 1], "Duration": 0.5 }] }],
      "children": [{ "name": "Spark", "components": [{ "type": "TweenScriptComponent", "OnEnablePlay": true,
        "Tweens": [{ "TweenType": 5, "Delay": 1 }] }] }] })");
    dir.Write("templates/Effect/Test/World.json",
              R"({ "name": "World", "components": [{ "type": "TestWorldEffect" }] })");
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{dir.str(), 1});
    // The time scale is static, so a pause left over from another test would otherwise carry over
    // into this one.
    engine::Time::SetTimeScale(1);
    root = engine::GameObject::Create("GameRoot");
    ui = engine::GameObject::Create("MainUI");
    world = engine::GameObject::Create("WorldCanvas");
    world->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // The parents must be set before the first request. The UI layer is given as a transform, the
    // world layer as a canvas.
    effects.SetLayers(root, ui->transform(), world->GetComponent<engine::Canvas>());
    RootEffect::created = UiEffect::created = WorldEffect::created = 0;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->StepFrame(kFrame);
  }
  // Requests a RootEffect and records every instance the callback receives.
  void Request(std::vector<engine::Ref<RootEffect>>& received, engine::Vec3 at = {}) {
    // The list is captured by reference and may be filled only when the template arrives, so it
    // must live until then. Ref is used since an instance can be destroyed while the list still
    // holds it; the entry then tests as false.
    effects.MultiPlay<RootEffect>(at, [&received](RootEffect* e) { received.emplace_back(e); });
  }

  // Members are destroyed in reverse order: the effect system first, then the engine with its
  // objects, and the folder last.
  engine::test::TempDir dir;
  std::unique_ptr<engine::Engine> engine;
  engine::GameObject* root = nullptr;
  engine::GameObject* ui = nullptr;
  engine::GameObject* world = nullptr;
  EffectSystem effects;
};

TEST_F(EffectSystemTest, ARequestLoadsOnceAndAReturnedInstanceIsReusedWithoutASecondLoad) {
  std::vector<engine::Ref<RootEffect>> received;
  Request(received, {1, 2, 0});
  EXPECT_TRUE(received.empty()) << "the first request waits for its template";
  Frames(1);
  ASSERT_EQ(received.size(), 1u);
  RootEffect* first = received[0].Get();
  EXPECT_EQ(RootEffect::created, 1);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->position(), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(effects.HandedOutCount(), 1u);

  effects.ReturnMultiEffect(first);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "an idle instance is hidden";
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 1u);
  EXPECT_EQ(effects.HandedOutCount(), 0u);

  // No frame is stepped between this request and the checks, so the callback has to run inside
  // MultiPlay itself.
  Request(received, {5, 5, 0});
  ASSERT_EQ(received.size(), 2u) << "a pooled instance is handed out at once";
  EXPECT_EQ(received[1].Get(), first);
  EXPECT_EQ(RootEffect::created, 1) << "no second load";
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->position(), (engine::Vec3{5, 5, 0}));
}

// An effect added by hand was never handed out, so there is no hand-out entry to close when it is
// returned. Its own class alone decides the pool, and from there it is handed out and counted like
// a loaded one.
TEST_F(EffectSystemTest, AnInstanceReturnedWithoutAHandOutJoinsThePoolOfItsOwnClass) {
  engine::GameObject* placed = engine::GameObject::Create("PlacedUi", ui);
  UiEffect* effect = placed->AddComponent<UiEffect>();
  effects.ReturnMultiEffect(effect);
  EXPECT_EQ(effects.IdleCount<UiEffect>(), 1u);
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 0u);
  UiEffect* received = nullptr;
  effects.MultiPlay<UiEffect>({}, [&](UiEffect* e) { received = e; });
  EXPECT_EQ(received, effect) << "a request of its class takes it at once";
  EXPECT_EQ(effects.HandedOutCount(), 1u);
}

// Both requests are made before the template has arrived. Each must start a load of its own, as
// sharing one result would give two callers the same object.
TEST_F(EffectSystemTest, RequestsInOneFrameOnAnEmptyPoolEachGetTheirOwnInstance) {
  std::vector<engine::Ref<RootEffect>> received;
  Request(received);
  Request(received);
  Frames(1);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_NE(received[0].Get(), received[1].Get());
  EXPECT_EQ(RootEffect::created, 2);
  for (const auto& e : received) effects.ReturnMultiEffect(e.Get());
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 2u);
}

TEST_F(EffectSystemTest, EachLayerFlagPicksItsParent) {
  engine::Ref<Effect> inRoot, inUi, inWorld;
  effects.MultiPlay<RootEffect>({}, [&](RootEffect* e) { inRoot = e; });
  effects.MultiPlay<UiEffect>({}, [&](UiEffect* e) { inUi = e; });
  effects.MultiPlay<WorldEffect>({}, [&](WorldEffect* e) { inWorld = e; });
  Frames(1);
  ASSERT_TRUE(inRoot && inUi && inWorld);
  EXPECT_EQ(inRoot->gameObject()->parent(), root);
  EXPECT_EQ(inUi->gameObject()->parent(), ui);
  EXPECT_EQ(inWorld->gameObject()->parent(), world);
}

TEST_F(EffectSystemTest, AutoReturnCountsScaledTimeAndStopsWhileTheGameIsPaused) {
  std::vector<engine::Ref<RootEffect>> received;
  effects.MultiPlay<RootEffect>({}, [&](RootEffect* e) {
    e->SetAutoRemove(true, 1.0f);
    received.emplace_back(e);
  });
  Frames(1);
  ASSERT_EQ(received.size(), 1u);
  RootEffect* effect = received[0].Get();

  engine::Time::SetTimeScale(0);
  Frames(1);  // the scale takes effect from the next frame
  // Read only after the pause has taken hold, so a later rise could come from nothing but paused
  // time.
  const float before = effect->deltaTime;
  Frames(40);
  EXPECT_FLOAT_EQ(effect->deltaTime, before) << "ten paused seconds count nothing";
  EXPECT_TRUE(effect->gameObject()->activeSelf());

  engine::Time::SetTimeScale(1);
  int frames = 0;
  // The limit of 20 frames ends the loop even if the effect is not returned.
  while (effect->gameObject()->activeSelf() && frames < 20) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(effect->gameObject()->activeSelf()) << "back in its pool after 1 s of scaled time";
  // Checked before each frame's time is added: it goes on the first frame that starts with 1 s reached.
  EXPECT_EQ(frames, static_cast<int>((1.0f - before) / kFrame + 0.5) + 1);
  EXPECT_FLOAT_EQ(effect->deltaTime, 0) << "the next hand-out starts its delay again";
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 1u);

  Request(received);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1].Get(), effect) << "the returned instance is handed out again";
}

// If a second return added a second pool entry, two later requests would receive the same object.
// Direct returns, OnForceCollect and null are mixed here, and the idle count must still be 1.
TEST_F(EffectSystemTest, ASecondReturnOfTheSameInstanceDoesNothing) {
  std::vector<engine::Ref<RootEffect>> received;
  Request(received);
  Frames(1);
  ASSERT_EQ(received.size(), 1u);
  RootEffect* effect = received[0].Get();
  effects.ReturnMultiEffect(effect);
  effects.ReturnMultiEffect(effect);  // its auto-return and its owner, say
  effect->OnForceCollect();
  effects.ReturnMultiEffect(nullptr);
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 1u);

  Request(received);
  // One idle instance serves the first request at once; this second one has to load, which is why
  // a frame follows and the creation count ends at 2.
  Request(received);
  Frames(1);
  ASSERT_EQ(received.size(), 3u);
  EXPECT_NE(received[1].Get(), received[2].Get()) << "two requests never share one instance";
  EXPECT_EQ(RootEffect::created, 2);
}

TEST_F(EffectSystemTest, ReturnsInAnyOrderLeaveExactlyTheRestHandedOutAndTheLongestIdleGoesFirst) {
  std::vector<engine::Ref<RootEffect>> received;
  for (int i = 0; i < 4; ++i) Request(received);
  Frames(1);
  ASSERT_EQ(received.size(), 4u);
  // The middle ones first, then the last: each return fills its gap in the hand-out list.
  for (size_t i : {1u, 2u, 3u}) effects.ReturnMultiEffect(received[i].Get());
  EXPECT_EQ(effects.HandedOutCount(), 1u);
  EXPECT_TRUE(received[0]->gameObject()->activeSelf()) << "the one never returned is still out";
  effects.ReturnMultiEffect(received[2].Get());
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 3u) << "a second return changes nothing";

  // The pool now holds the instances 1, 2 and 3 in the order of their return. The two requests
  // take 1 and 2, which become received[4] and received[5], so 3 stays idle while 0, 1 and 2 are
  // out.
  Request(received);
  Request(received);
  ASSERT_EQ(received.size(), 6u);
  EXPECT_EQ(received[4].Get(), received[1].Get()) << "the longest idle instance is handed out first";
  EXPECT_EQ(received[5].Get(), received[2].Get());
  EXPECT_EQ(effects.HandedOutCount(), 3u);
  for (size_t i : {0u, 4u, 5u}) effects.ReturnMultiEffect(received[i].Get());
  EXPECT_EQ(effects.HandedOutCount(), 0u);
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 4u);
  EXPECT_EQ(RootEffect::created, 4) << "no instance was loaded twice";
}

TEST_F(EffectSystemTest, APooledInstanceDestroyedMeanwhileIsReplacedByANewOne) {
  std::vector<engine::Ref<RootEffect>> received;
  Request(received);
  Request(received);
  Frames(1);
  ASSERT_EQ(received.size(), 2u);
  // Both were moved under an enemy of the old scene, which went and took one of them with it.
  effects.ReturnMultiEffect(received[0].Get());
  effects.ReturnMultiEffect(received[1].Get());
  // The destroyed instance is the one returned first, so it is next in line, and the request below
  // has to pass over a dead entry to reach the live one. A frame runs before the reference is
  // expected to be empty.
  engine::Object::Destroy(received[0]->gameObject());
  Frames(1);
  ASSERT_FALSE(received[0]);

  Request(received);
  ASSERT_EQ(received.size(), 3u) << "the live idle instance is taken";
  EXPECT_EQ(received[2].Get(), received[1].Get());
  Request(received);
  EXPECT_EQ(received.size(), 3u) << "no idle instance left: a new one loads";
  Frames(1);
  ASSERT_EQ(received.size(), 4u);
  EXPECT_TRUE(received[3]);
  EXPECT_EQ(RootEffect::created, 3);
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 0u) << "the dead instance left the pool";
}

TEST_F(EffectSystemTest, ClearReturnsAndDestroysEveryInstanceAndTheNextRequestLoadsAnew) {
  std::vector<engine::Ref<RootEffect>> received;
  engine::Ref<UiEffect> other;
  Request(received);
  Request(received);
  effects.MultiPlay<UiEffect>({}, [&](UiEffect* e) { other = e; });
  Frames(1);
  ASSERT_EQ(received.size(), 2u);
  // At the time of Clear, one RootEffect is idle, the other is handed out and a UiEffect is out as
  // well, so both kinds of bookkeeping and two classes are covered.
  effects.ReturnMultiEffect(received[0].Get());

  effects.Clear();
  EXPECT_EQ(effects.HandedOutCount(), 0u);
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 0u);
  Frames(1);
  EXPECT_FALSE(received[0] || received[1] || other) << "handed-out and idle instances alike are destroyed";

  Request(received);
  Frames(1);
  ASSERT_EQ(received.size(), 3u);
  // Two loads before Clear and one after it; the UiEffect has a counter of its own.
  EXPECT_EQ(RootEffect::created, 3);
}

// Clear runs while the load is still under way and does not cancel it. The caller still gets its
// callback, and the instance is counted as handed out and can be returned as usual.
TEST_F(EffectSystemTest, AnInstanceStillLoadingDuringClearIsHandedOutAndJoinsTheNextPool) {
  std::vector<engine::Ref<RootEffect>> received;
  Request(received);
  effects.Clear();
  Frames(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(received[0]->gameObject()->activeSelf());
  EXPECT_EQ(effects.HandedOutCount(), 1u);
  received[0]->OnForceCollect();
  EXPECT_EQ(effects.IdleCount<RootEffect>(), 1u);
}

TEST_F(EffectSystemTest, AFollowedTransformIsCopiedEveryFrame) {
  engine::GameObject* enemy = engine::GameObject::Create("Enemy");
  engine::Ref<RootEffect> effect;
  effects.MultiPlay<RootEffect>(
      {}, [&](RootEffect* e) { effect = e; }, enemy->transform());
  Frames(1);
  ASSERT_TRUE(effect);
  // The enemy moves only after the hand-out, so the new position can reach the effect only by
  // being copied during a frame.
  enemy->transform()->SetPosition({3, 4, 0});
  Frames(1);
  EXPECT_EQ(effect->transform()->position(), (engine::Vec3{3, 4, 0}));
  engine::Object::Destroy(enemy);
  // Two frames leave time for the destruction and for an update without the target.
  Frames(2);
  EXPECT_EQ(effect->transform()->position(), (engine::Vec3{3, 4, 0})) << "a gone target leaves it in place";
}

// The template has two chains, 0.5 s on the effect itself and 1 s on its child. The return must
// wait for the longer one, or the spark would vanish half-way.
TEST_F(EffectSystemTest, AnEffectGoesBackToItsPoolWhenItsLastTweenChainEndsEachTimeItIsShown) {
  std::vector<engine::Ref<TweenedEffect>> received;
  auto request = [&] { effects.MultiPlay<TweenedEffect>({}, [&](TweenedEffect* e) { received.emplace_back(e); }); };
  request();
  Frames(3);  // the template arrives; at most 0.75 s of the 1 s spark have run
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(effects.HandedOutCount(), 1u) << "the pop's chain has ended, but the spark's is the last";
  Frames(3);
  EXPECT_EQ(effects.IdleCount<TweenedEffect>(), 1u) << "the end of the last chain returns the effect";

  request();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1].Get(), received[0].Get()) << "the idle instance is reused";
  // Reuse needs no load, so the chains start with the request: three frames make 0.75 s, short of
  // the spark's 1 s, and the two below make 1.25 s, past it.
  Frames(3);
  EXPECT_EQ(effects.HandedOutCount(), 1u);
  Frames(2);
  EXPECT_EQ(effects.IdleCount<TweenedEffect>(), 1u) << "its chain replays as it is shown and returns it again";
}

}  // namespace
}  // namespace Quorvane
