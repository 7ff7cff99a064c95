/*
 * Checks when trigger enter and exit callbacks are reported, and to whom, as objects move, resize,
 * pause, hide or are destroyed. A test places shapes, steps frames so that physics can run, and
 * reads the lines with Take, which also clears them, so enters have to be taken before exits are
 * checked alone. Parameterized tests repeat the same steps over ways to end a contact, kinds of
 * pairs and frame rates. Two small components change the world from inside a callback.
 */
#include <gtest/gtest.h>

#include "engine/objects/Engine.h"
#include "engine/time/Time.h"
#include "tests/engine/physics2d/PhysicsTestKit.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class TriggerTest : public test::PhysicsTest {};

TEST_F(TriggerTest, APairReportsEnterOnceWhileTouchingAndExitOnce) {
  GameObject* shot = Circle("Shot", {0, 0}, 0.1f, {.trigger = true, .rigidbody = true});
  Box("Enemy", {3, 0}, {1, 1}, {.trigger = false});
  Frames(3);
  EXPECT_TRUE(Take().empty());
  shot->transform()->SetPosition(Vec2{2.7f, 0});
  // At 2.7 the shot is inside the box, which begins at 2.5. Ten frames follow, so a repeated enter
  // would show up as extra lines.
  Frames(10);
  EXPECT_EQ(Take(), (Lines{"Enemy enter Shot", "Shot enter Enemy"}));
  shot->transform()->SetPosition(Vec2{10, 0});
  Frames(10);
  EXPECT_EQ(Take(), (Lines{"Enemy exit Shot", "Shot exit Enemy"}));
}

enum class Leave { MoveAway, DisableCollider, DestroyCollider, DeactivateObject, DestroyObject };
struct LeaveCase {
  const char* name;
  Leave how;
  Lines expected;  // a deactivated or destroyed object's own components are not told
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, ATouchingPairEndsWithOneExit) {
  GameObject* shot = Circle("Shot", {0, 0}, 0.5f, {.trigger = true, .rigidbody = true});
  Circle("Enemy", {0.5f, 0}, 0.5f, {.trigger = false});
  Frames(2);
  // Taking the two enter lines here empties the list, so what is compared after the switch is
  // exits alone.
  ASSERT_EQ(Take().size(), 2u);
  auto* collider = shot->GetComponent<Collider2D>();
  switch (GetParam().how) {
    case Leave::MoveAway:
      shot->transform()->SetPosition(Vec2{5, 0});
      break;
    case Leave::DisableCollider:
      collider->SetEnabled(false);
      break;
    case Leave::DestroyCollider:
      Object::Destroy(collider);
      break;
    case Leave::DeactivateObject:
      shot->SetActive(false);
      break;
    case Leave::DestroyObject:
      // The enemy's recorder writes the shot's name in its exit line, so the shot must still be
      // readable when that exit is delivered.
      Object::Destroy(shot);
      break;
  }
  Frames(5);
  EXPECT_EQ(Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(LeaveCase{"MoveAway", Leave::MoveAway, {"Enemy exit Shot", "Shot exit Enemy"}},
                      LeaveCase{"DisableCollider", Leave::DisableCollider, {"Enemy exit Shot", "Shot exit Enemy"}},
                      LeaveCase{"DestroyCollider", Leave::DestroyCollider, {"Enemy exit Shot", "Shot exit Enemy"}},
                      LeaveCase{"DeactivateObject", Leave::DeactivateObject, {"Enemy exit Shot"}},
                      LeaveCase{"DestroyObject", Leave::DestroyObject, {"Enemy exit Shot"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A pooled projectile hides itself from its own hit callback, the way the game's shots do.
class HideOnHit : public Component {
 public:
  void OnTriggerEnter2D(Collider2D*) override { gameObject()->SetActive(false); }
};

class DestroyWhatHitsMe : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Object::Destroy(other->gameObject()); }
};

TEST_F(TriggerTest, AShotHidingInItsHitCallbackEndsEveryPairItBeganOnce) {
  GameObject* shot = Circle("Shot", {0, 0}, 0.2f, {.trigger = true, .rigidbody = true});
  // Added after the recorder that Circle creates, so the shot's enter is written before the shot
  // hides.
  shot->AddComponent<HideOnHit>();
  Circle("Enemy", {0.3f, 0}, 0.2f, {.trigger = false});
  Circle("Other", {-0.3f, 0}, 0.2f, {.trigger = false});
  Frames(3);
  const Lines got = Take();
  auto count = [&](const std::string& line) { return std::count(got.begin(), got.end(), line); };
  EXPECT_EQ(count("Shot enter Enemy") + count("Shot enter Other"), 1) << "the shot hid at its first hit";
  for (const std::string name : {"Enemy", "Other"}) {
    EXPECT_EQ(count(name + " enter Shot"), 1) << name;
    EXPECT_EQ(count(name + " exit Shot"), 1) << name;
  }
  // Two enters and two exits from the circles plus the shot's single enter make five; the hidden
  // shot hears no exit.
  EXPECT_EQ(got.size(), 5u);
  Frames(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ACallbackMayDestroyTheObjectThatHitIt) {
  // A Ref instead of a raw pointer, because it can still be tested after the object is gone.
  Ref<GameObject> shot = Circle("Shot", {0, 0}, 0.2f, {.trigger = true, .rigidbody = true});
  Circle("Enemy", {0.3f, 0}, 0.2f, {.trigger = false})->AddComponent<DestroyWhatHitsMe>();
  Frames(3);
  EXPECT_FALSE(shot);
  EXPECT_EQ(Take(), (Lines{"Enemy enter Shot", "Enemy exit Shot", "Shot enter Enemy"}));
}

struct PairCase {
  const char* name;
  // Body's defaults are a trigger without a rigidbody, so {.trigger = false} describes a static
  // solid shape.
  test::Body a;
  test::Body b;
  bool reports;
  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

// A pair reports when at least one side is a trigger and at least one has a rigidbody; the two may
// be on different objects, as in BodyOnStaticTrigger. Both sides have recorders, hence two lines
// or none.
TEST_P(TriggerPairTest, NeedsATriggerAndARigidbody) {
  Circle("A", {0, 0}, 0.5f, GetParam().a);
  Circle("B", {0.4f, 0}, 0.5f, GetParam().b);
  Frames(2);
  EXPECT_EQ(Take().size(), GetParam().reports ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairTest,
    ::testing::Values(
        PairCase{"BodyTriggerOnStatic", {.trigger = true, .rigidbody = true}, {.trigger = false}, true},
        PairCase{"BodyOnStaticTrigger", {.trigger = false, .rigidbody = true}, {.trigger = true}, true},
        PairCase{"TwoBodyTriggers", {.trigger = true, .rigidbody = true}, {.trigger = true, .rigidbody = true}, true},
        PairCase{"NoTrigger", {.trigger = false, .rigidbody = true}, {.trigger = false}, false},
        PairCase{"TwoStaticTriggers", {.trigger = true}, {.trigger = true}, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TriggerTest, ARigidbodyOnAParentCarriesItsChildCollidersAndHearsTheirContacts) {
  GameObject* ship = GameObject::Create("Ship");
  // The recorder and the body are on the ship alone, so the ship's lines show contacts passed up
  // from its child colliders.
  ship->AddComponent<test::TriggerRecorder>()->lines = &lines;
  ship->AddComponent<Rigidbody2D>();
  for (const char* part : {"Nose", "Tail"}) {
    GameObject* o = GameObject::Create(part, ship);
    o->AddComponent<CircleCollider2D>()->SetTrigger(true);
  }
  ship->GetChild(1)->transform()->SetLocalPosition({0.5f, 0});  // the two parts overlap each other
  Box("Wall", {3, 0}, {1, 4}, {.trigger = false});
  Frames(2);
  EXPECT_TRUE(Take().empty()) << "parts of one body never trigger each other";
  // The tail's centre comes to x 2.1, 0.4 short of the wall's face at 2.5, while the nose at 1.6
  // is 0.9 short.
  ship->transform()->SetPosition(Vec2{1.6f, 0});  // only the tail reaches the wall
  Frames(2);
  // The wall names Tail because its callback is given the child's collider, not one on the body's
  // object.
  EXPECT_EQ(Take(), (Lines{"Ship enter Wall", "Wall enter Tail"}));
  // The tail leaves the ship: it becomes a static trigger, which a static wall cannot trigger, while the
  // ship's nose, no longer part of the same body, now can.
  ship->GetChild(1)->SetParent(nullptr);
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"Ship enter Tail", "Ship exit Wall", "Wall exit Tail"}))
      << "the ship heard the wall's enter, so it hears its exit";
}

TEST_F(TriggerTest, ARigidbodyAddedLaterMakesAStaticColliderMove) {
  GameObject* a = Circle("A", {0, 0}, 0.5f, {.trigger = true});
  Circle("B", {0.5f, 0}, 0.5f, {.trigger = true});
  Frames(2);
  EXPECT_TRUE(Take().empty());
  // The circles already overlap and nothing moves, so adding the body must by itself make the
  // existing overlap count.
  a->AddComponent<Rigidbody2D>();
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"A enter B", "B enter A"}));
}

TEST_F(TriggerTest, AStaticColliderMovedOntoABodyAtRestIsFound) {
  Circle("Player", {0, 0}, 0.3f, {.trigger = false, .rigidbody = true});
  GameObject* zone = Box("Zone", {5, 0}, {1, 1}, {.trigger = true});
  Frames(180);  // long enough for a physics body to fall asleep
  // The zone has no rigidbody and now spans x -0.3 to 0.7, over a player that has not moved; the
  // move of the static side has to bring about the contact.
  zone->transform()->SetPosition(Vec2{0.2f, 0});
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"Player enter Zone", "Zone enter Player"}));
}

TEST_F(TriggerTest, ResizingWhileTouchingKeepsThePairAndShrinkingOutEndsIt) {
  Circle("Shot", {0, 0}, 0.2f, {.trigger = true, .rigidbody = true});
  GameObject* enemy = Box("Enemy", {0.5f, 0}, {1, 1}, {.trigger = false});
  Frames(2);
  ASSERT_EQ(Take().size(), 2u);
  auto* box = enemy->GetComponent<BoxCollider2D>();
  // Size and scale both change before the next frame, making the box 2 * 1.5 = 3 units wide, from
  // x -1 to 2. The pair must survive both changes.
  box->SetSize({2, 2});
  enemy->transform()->SetLocalScale({1.5f, 1.5f, 1});
  Frames(3);
  EXPECT_TRUE(Take().empty()) << "still touching: no new enter, no exit";
  // The scale of 1.5 still applies, so 0.2 becomes a width of 0.3.
  box->SetSize({0.2f, 0.2f});  // now spans x 0.35..0.65, clear of the shot's 0.2 radius
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"Enemy exit Shot", "Shot exit Enemy"}));
}

struct StepCase {
  const char* name;
  double dt;
  float timeScale;
  int frames;
  int64_t steps;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsStepTest : public TriggerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTest, StepsAtAFixedRateOfScaledTime) {
  Circle("Any", {0, 0}, 0.5f);
  Time::SetTimeScale(GetParam().timeScale);
  Frames(GetParam().frames, GetParam().dt);
  // The total is compared directly, so the count has to start from zero with the engine the
  // fixture creates.
  EXPECT_EQ(Physics2D::Instance().stepCount(), GetParam().steps);
}

// A step covers 1/60 s of scaled time. Frames of 1/30 s hold two steps, so 30 give 60; at half
// speed a step takes two frames, so 60 give 30. The stall would need 1/3 * 3 * 60 = 60 steps in a
// frame, but both of its frames stop at kMaxStepsPerFrame.
INSTANTIATE_TEST_SUITE_P(
    Rates, PhysicsStepTest,
    ::testing::Values(StepCase{"OnePerFrameAt60", 1.0 / 60, 1, 60, 60},
                      StepCase{"TwoPerFrameAt30", 1.0 / 30, 1, 30, 60},
                      StepCase{"ThreePerFrameAtTripleSpeed", 1.0 / 60, 3, 20, 60},
                      StepCase{"HalfSpeed", 1.0 / 60, 0.5f, 60, 30}, StepCase{"PausedRunsNone", 1.0 / 60, 0, 60, 0},
                      StepCase{"ALongStallIsCapped", 1.0 / 3, 3, 2, 2 * Physics2D::kMaxStepsPerFrame}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TriggerTest, NothingIsReportedWhileTimeIsStoppedAndTheContactComesOnResume) {
  GameObject* shot = Circle("Shot", {0, 0}, 0.2f, {.trigger = true, .rigidbody = true});
  Circle("Enemy", {3, 0}, 0.2f, {.trigger = false});
  Frames(2);
  Time::SetTimeScale(0);
  // The shot is moved onto the enemy while no step runs, so the overlap stays unreported for
  // thirty frames.
  shot->transform()->SetPosition(Vec2{3, 0});
  Frames(30);
  EXPECT_TRUE(Take().empty());
  Time::SetTimeScale(1);
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"Enemy enter Shot", "Shot enter Enemy"}));
}

}  // namespace
}  // namespace engine
