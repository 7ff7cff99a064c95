/*
 * Checks the transform shortcuts by running them in a live engine and reading the transform back.
 * A table of cases pairs a function that starts a tween with one that checks where it landed, on
 * an object under a moved and rotated parent. The fixture tests below then cover behaviour along
 * the way: direction of turning, endless loops, shakes, punches and null targets. Shakes take
 * their randomness from the seeded generator, so one test can compare two runs exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/log/Log.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Compares each axis with a tolerance, since world values pass through the parent's rotation and
// pick up rounding. The text names the property in a failure.
void ExpectVec(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// Both functions receive the child transform: start creates the tween and returns its handle, and
// check runs once the tween has had time to finish.
struct ShortcutCase {
  const char* name;
  std::function<Tween(Transform*)> start;
  std::function<void(Transform*)> check;
};
// Test names in listings, instead of the bytes of the case.
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class TransformShortcuts : public ::testing::TestWithParam<ShortcutCase> {};

// The object sits under a parent moved to (10, 0), rotated 30 degrees and scaled 2, starting at local
// (1, 2, 3), so world and local targets differ.
TEST_P(TransformShortcuts, LandOnTheirTarget) {
  Engine engine;
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 30});
  GameObject* o = GameObject::Create("Thing", parent);
  o->transform()->SetLocalPosition({1, 2, 3});
  Tween t = GetParam().start(o->transform());
  // A refused call would give an inactive handle, so this stops the test before a check fails for
  // a less obvious reason.
  ASSERT_TRUE(t.IsActive());
  // Six frames are 0.6 s, longer than the 0.5 s each case uses, so the checks see the final value
  // whatever the ease.
  for (int i = 0; i < 6; ++i) engine.StepFrame(0.1);
  GetParam().check(o->transform());
}

// The position and rotation cases come in world and local forms. World results are read with
// position and rotationZ, local ones with the local getters, so a mix-up of the two spaces fails.
INSTANTIATE_TEST_SUITE_P(
    Tween, TransformShortcuts,
    ::testing::Values(ShortcutCase{"MoveTo",
                                   [](Transform* tr) {
                                     return MoveTo(tr, {4, 5, 6}, 0.5f);
                                   },
                                   [](Transform* tr) {
                                     ExpectVec(tr->position(), {4, 5, 6}, "world position");
                                   }},
                      ShortcutCase{
                          "MoveXTo", [](Transform* tr) { return MoveXTo(tr, 7, 0.5f); },
                          [](Transform* tr) {
                            EXPECT_NEAR(tr->position().x, 7, 1e-3);
                            // The parent turns local (1, 2) by 30 degrees, so world y is 1 * sin
                            // 30 + 2 * cos 30, about 2.232. The parent itself sits at y 0 and adds
                            // nothing.
                            EXPECT_NEAR(tr->position().y, 1 * 0.5f + 2 * std::cos(30 * 3.14159265f / 180), 1e-3)
                                << "world y is kept";
                          }},
                      ShortcutCase{"MoveYTo", [](Transform* tr) { return MoveYTo(tr, -3, 0.5f); },
                                   [](Transform* tr) { EXPECT_NEAR(tr->position().y, -3, 1e-3); }},
                      ShortcutCase{"LocalMoveTo",
                                   [](Transform* tr) {
                                     return LocalMoveTo(tr, {-1, -2, 0}, 0.5f);
                                   },
                                   [](Transform* tr) {
                                     ExpectVec(tr->localPosition(), {-1, -2, 0}, "local position");
                                   }},
                      ShortcutCase{"LocalMoveXTo", [](Transform* tr) { return LocalMoveXTo(tr, 8, 0.5f); },
                                   [](Transform* tr) {
                                     // The start was (1, 2, 3), so y and z must come through
                                     // unchanged. Moving along world x instead would also change
                                     // local y under the rotated parent.
                                     ExpectVec(tr->localPosition(), {8, 2, 3}, "only local x moves");
                                   }},
                      ShortcutCase{"LocalMoveYTo", [](Transform* tr) { return LocalMoveYTo(tr, 8, 0.5f); },
                                   [](Transform* tr) {
                                     ExpectVec(tr->localPosition(), {1, 8, 3}, "only local y moves");
                                   }},
                      ShortcutCase{"ScaleToUniform", [](Transform* tr) { return ScaleTo(tr, 2.0f, 0.5f); },
                                   [](Transform* tr) {
                                     ExpectVec(tr->localScale(), {2, 2, 2}, "scale");
                                   }},
                      ShortcutCase{"ScaleToPerAxis",
                                   [](Transform* tr) {
                                     return ScaleTo(tr, Vec3{0.9f, 0.8f, 1}, 0.5f);
                                   },
                                   [](Transform* tr) {
                                     ExpectVec(tr->localScale(), {0.9f, 0.8f, 1}, "scale");
                                   }},
                      ShortcutCase{"ScaleXTo", [](Transform* tr) { return ScaleXTo(tr, 3, 0.5f); },
                                   [](Transform* tr) {
                                     ExpectVec(tr->localScale(), {3, 1, 1}, "only x scales");
                                   }},
                      ShortcutCase{"ScaleYTo", [](Transform* tr) { return ScaleYTo(tr, 3, 0.5f); },
                                   [](Transform* tr) {
                                     ExpectVec(tr->localScale(), {1, 3, 1}, "only y scales");
                                   }},
                      ShortcutCase{"RotateTo",
                                   [](Transform* tr) {
                                     return RotateTo(tr, {0, 0, 90}, 0.5f);
                                   },
                                   [](Transform* tr) {
                                     // The world angle is the parent's 30 plus the local angle, so
                                     // a target of 90 needs a local 60.
                                     EXPECT_NEAR(tr->rotationZ(), 90, 1e-3);
                                     EXPECT_NEAR(tr->localEulerAngles().z, 60, 1e-3)
                                         << "the parent's 30 degrees are allowed for";
                                   }},
                      ShortcutCase{"LocalRotateTo",
                                   [](Transform* tr) {
                                     return LocalRotateTo(tr, {0, 0, 45}, 0.5f);
                                   },
                                   [](Transform* tr) { EXPECT_NEAR(tr->localEulerAngles().z, 45, 1e-3); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class TransformTweenFixture : public ::testing::Test {
 protected:
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.StepFrame(dt);
  }
  Engine engine;
  // Members are initialised in the order they are declared. The engine must come first so that it
  // exists when the object is created, and the transform is taken from the object last.
  GameObject* object = GameObject::Create("Thing");
  Transform* t = object->transform();
};

TEST_F(TransformTweenFixture, RotateToTakesTheShortestWayRound) {
  t->SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees forward, so half-way is 360. Plain interpolation of
  // the numbers would pass 180 instead.
  LocalRotateTo(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Frames(5);
  // The angle may run past a full turn, and fmod brings 360 down to 0 and 370 down to 10 before
  // comparing.
  EXPECT_NEAR(std::fmod(t->localEulerAngles().z, 360.0f), 0, 1e-3) << "through 0, not back through 180";
  Frames(5);
  EXPECT_NEAR(std::fmod(t->localEulerAngles().z, 360.0f), 10, 1e-3);
}

TEST_F(TransformTweenFixture, IncrementalLoopsSpinEndlessly) {
  // Each loop starts where the last one ended, so after 2.5 s the angle is 2.5 * -360 = -900. The
  // expected value is not wrapped, so the angle must keep counting past a full turn.
  Tween spin = LocalRotateBy(t, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  Frames(25);
  EXPECT_NEAR(t->localEulerAngles().z, -900, 1e-2) << "two and a half turns";
  EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(TransformTweenFixture, ShakeStaysWithinItsStrengthFadesAndComesBack) {
  t->SetPosition({3, 4, -10});
  ShakePosition(t, 1, 0.5f, 10, 90, true);
  float early = 0, late = 0;
  // Twenty steps of 0.05 s cover the one second of the shake exactly, so the last step is the one
  // that must land on the start position.
  for (int i = 1; i <= 20; ++i) {
    Frames(1, 0.05);
    const Vec3 d = t->position() - Vec3{3, 4, -10};
    // The strength limits each axis separately, so the length of the offset may be more than 0.5.
    EXPECT_LE(std::abs(d.x), 0.5f + 1e-4);
    EXPECT_LE(std::abs(d.y), 0.5f + 1e-4);
    EXPECT_LE(std::abs(d.z), 0.5f + 1e-4);
    // Compares the largest offset of the first 0.3 s with that from 0.8 to 0.95 s. Maxima are used
    // because a single sample may fall near zero even in a strong shake. Step 20 is left out as
    // the object is already back.
    if (i <= 6)
      early = std::max(early, d.Length());
    else if (i >= 16 && i < 20)
      late = std::max(late, d.Length());
  }
  EXPECT_GT(early, 0.1f) << "it does shake";
  EXPECT_LT(late, early) << "fading out";
  ExpectVec(t->position(), {3, 4, -10}, "back where it started");
}

TEST_F(TransformTweenFixture, ShakesRepeatExactlyWithTheSameSeed) {
  // Each run seeds the generator again and shakes a new object from its default position. Only
  // 0.25 s of the 0.5 s shake is stepped, so the first shake is still running during the second
  // run and must not disturb it.
  auto run = [this](std::vector<Vec3>& out) {
    Random::Seed(11);
    Transform* rig = GameObject::Create("Rig")->transform();
    ShakePosition(rig, 0.5f, 1.0f, 10, 90, true);
    for (int i = 0; i < 5; ++i) {
      engine.StepFrame(0.05);
      out.push_back(rig->position());
    }
  };
  std::vector<Vec3> first, second;
  run(first);
  run(second);
  // The comparison is exact, without tolerance: the same seed and the same steps must give the
  // same floats.
  EXPECT_EQ(first, second);
}

TEST_F(TransformTweenFixture, PunchScaleSwingsOutAndSettlesOnTheStartScale) {
  t->SetLocalScale({2, 2, 2});
  // The punch is an offset added to the start scale, not a target: 2 + 0.5 = 2.5 on x and y, while
  // z has no punch and stays at 2.
  PunchScale(t, {0.5f, 0.5f, 0}, 1, 5, 1);
  Frames(2);  // 5 swings over 1 s: the first peak at 0.2 s
  ExpectVec(t->localScale(), {2.5f, 2.5f, 2}, "the first swing reaches start + punch");
  Frames(2);
  EXPECT_LT(t->localScale().x, 2.0f) << "with elasticity it swings back past the start";
  // Eleven frames in all, one more than the punch lasts, so the scale is read after the tween has
  // ended.
  Frames(7);
  ExpectVec(t->localScale(), {2, 2, 2}, "settles on the start scale");
}

TEST_F(TransformTweenFixture, ANullTransformGivesAnInactiveHandle) {
  LogCapture capture;
  // The shortcut logs a warning and returns a handle with no tween behind it, so callers can go on
  // chaining without a check of their own.
  Tween none = MoveTo(nullptr, {1, 1, 0}, 1);
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "null transform"));
  none.SetEase(Ease::InQuad).OnComplete([] {}).Kill(true);  // harmless
}

}  // namespace
}  // namespace engine
