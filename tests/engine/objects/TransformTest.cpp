/*
 * Checks that world position, rotation and scale stay right when something above an object
 * changes, though they are cached. The fixture builds the chain Root, Mid, Leaf and a separate
 * Other; the parameterised test reads the leaf, applies one change and reads it again. Further
 * tests swap a Transform for a RectTransform and place an object under a turned and scaled parent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Compares with a tolerance, since turning by 90 degrees leaves small rounding errors; the text
// tells which of several checks failed.
void ExpectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// World values are cached; each case reads them once (so they are cached), changes something above or at
// the leaf, and reads them again.
class TransformTest : public ::testing::Test {
 public:
  void SetUp() override {
    root = GameObject::Create("Root");
    mid = GameObject::Create("Mid", root);
    leaf = GameObject::Create("Leaf", mid);
    other = GameObject::Create("Other");
    // With no turn or scale the leaf's world position is the sum of the local ones: (10 + 0 + 1, 0
    // + 5 + 0, 0 + 1 + 0) = (11, 5, 1).
    root->transform()->SetLocalPosition({10, 0, 0});
    mid->transform()->SetLocalPosition({0, 5, 1});
    leaf->transform()->SetLocalPosition({1, 0, 0});
    other->transform()->SetLocalPosition({-3, -3, 0});
  }
  Engine engine;
  // Public, as the change functions of the cases reach them from outside the class.
  GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
};

struct ChangeCase {
  const char* name;
  std::function<void(TransformTest&)> change;
  Vec3 position;  // of the leaf, in the world
  float rotationZ;
  Vec3 lossyScale;
  // GoogleTest finds this through the argument's type and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class TransformChangeTest : public TransformTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TransformChangeTest, WorldValuesFollowEveryChangeAbove) {
  Transform* t = leaf->transform();
  // This read is part of the test: it fills the cache that the change then has to make stale.
  ExpectNear(t->position(), {11, 5, 1}, "before");
  GetParam().change(*this);
  ExpectNear(t->position(), GetParam().position, "position");
  EXPECT_NEAR(t->rotationZ(), GetParam().rotationZ, 1e-4f);
  ExpectNear(t->lossyScale(), GetParam().lossyScale, "scale");
  // Going to the world and back must give the same point under whatever turn and scale the case
  // has set.
  ExpectNear(t->InverseTransformPoint(t->TransformPoint({2, 3, 4})), {2, 3, 4}, "round trip");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformChangeTest,
    ::testing::Values(ChangeCase{"RootMoved",
                                 [](TransformTest& fx) {
                                   fx.root->transform()->SetLocalPosition({0, 0, 0});
                                 },
                                 {1, 5, 1},
                                 0,
                                 {1, 1, 1}},
                      ChangeCase{"MiddleTurned",
                                 [](TransformTest& fx) {
                                   // The leaf's offset (1, 0) turns into (0, 1), so from Mid at
                                   // (10, 5) it lands at (10, 6).
                                   fx.mid->transform()->SetLocalEulerAngles({0, 0, 90});
                                 },
                                 {10, 6, 1},
                                 90,
                                 {1, 1, 1}},
                      ChangeCase{"RootScaled",
                                 [](TransformTest& fx) {
                                   // The scale stretches all offsets below Root: x = 10 + 1 * 2 =
                                   // 12 and y = 5 * 3 = 15. Root's own position is not scaled.
                                   fx.root->transform()->SetLocalScale({2, 3, 1});
                                 },
                                 {12, 15, 1},
                                 0,
                                 {2, 3, 1}},
                      ChangeCase{"TurnedAndScaled",
                                 [](TransformTest& fx) {
                                   // Mid moves to (10, 10, 2). The leaf's offset turns from (1, 0)
                                   // to (0, -1) and doubles to (0, -2), which gives (10, 8, 2).
                                   fx.root->transform()->SetLocalScale({2, 2, 2});
                                   fx.mid->transform()->SetLocalEulerAngles({0, 0, -90});
                                 },
                                 {10, 8, 2},
                                 -90,
                                 {2, 2, 2}},
                      ChangeCase{"MiddleReparentedKeepingLocal",
                                 [](TransformTest& fx) { fx.mid->SetParent(fx.other, false); },
                                 {-2, 2, 1},
                                 0,
                                 {1, 1, 1}},
                      ChangeCase{"LeafReparentedKeepingWorld",
                                 [](TransformTest& fx) {
                                   // To stay at (11, 5, 1) under Other at (-3, -3), the leaf needs
                                   // the local position (14 / 0.5, 8 / 0.5, 1) = (28, 16, 1) and a
                                   // local scale of 2 in x and y.
                                   fx.other->transform()->SetLocalScale({0.5f, 0.5f, 1});
                                   fx.leaf->SetParent(fx.other);
                                 },
                                 {11, 5, 1},
                                 0,
                                 {1, 1, 1}},
                      ChangeCase{
                          "MiddleGivenARectTransform",
                          [](TransformTest& fx) {
                            fx.mid->transform()->SetLocalScale({2, 2, 1});
                            (void)fx.leaf->transform()->position();  // cached again, under the old transform
                            // Mid goes from (10, 5, 1) to (10, 0, 1), keeping its z, so the leaf
                            // ends at x = 10 + 1 * 2 = 12.
                            fx.mid->AddComponent<RectTransform>();   // keeps scale; centred on a parent without a rect
                          },
                          {12, 0, 1},
                          0,
                          {2, 2, 1}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TransformTest, ARectTransformInThePlaceOfTheTransformIsWhatTheObjectsComponentsAndChildrenFollow) {
  class Quiet final : public Component {};
  Component* quiet = mid->AddComponent<Quiet>();
  // Adding a RectTransform replaces the object's transform, so pointers to the old one, held by
  // components and children, must be moved over.
  auto* rect = mid->AddComponent<RectTransform>();
  EXPECT_EQ(quiet->transform(), rect) << "a component added before reads its object's new transform";
  EXPECT_EQ(mid->AddComponent<Quiet>()->transform(), rect);
  EXPECT_EQ(rect->parent(), root->transform());
  ASSERT_EQ(leaf->transform()->parent(), rect) << "the child hangs from the new transform";
  const Vec3 placed = leaf->transform()->position();
  root->transform()->SetLocalPosition({20, 0, 0});
  ExpectNear(leaf->transform()->position(), placed + Vec3{10, 0, 0}, "the child follows a move above the new one");
  // Detaching and attaching again shows that the links made during the swap can also be undone.
  leaf->SetParent(nullptr);
  EXPECT_EQ(leaf->transform()->parent(), nullptr);
  leaf->SetParent(other);
  EXPECT_EQ(leaf->transform()->parent(), other->transform());
}

TEST_F(TransformTest, SettingAWorldPositionUnderATurnedScaledParentLandsThere) {
  root->transform()->SetLocalEulerAngles({0, 0, 30});
  mid->transform()->SetLocalScale({0.01f, 0.02f, 1});
  // Undoing the turn and the tiny scales gives a local position of about (-870, -403, 1), so a
  // wrong order of the inverse steps would miss by far.
  leaf->transform()->SetPosition({4, -7, 2});
  ExpectNear(leaf->transform()->position(), {4, -7, 2}, "placed");
  // A zero scale has no inverse, and a plain division would give infinity or NaN.
  mid->transform()->SetLocalScale({0, 1, 1});
  EXPECT_EQ(mid->transform()->InverseTransformPoint({4, -7, 2}).x, 0.0f) << "an axis scaled to zero maps to 0";
}

}  // namespace
}  // namespace engine
