/*
 * Checks overlap and ray queries against the collider world: which shapes they find, in what order
 * and with what hit data. Tests place colliders through the physics fixture and often query
 * without stepping a frame, so the queries must see the current state. Later tests cover sizes
 * taken from a sprite, warnings for bad values, and a body built from a JSON template, which runs
 * its own engine on a temporary asset folder.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Layers.h"
#include "engine/render/Sprite.h"
#include "tests/engine/physics2d/PhysicsTestKit.h"
#include "tests/support/TempAssets.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Keeps the order in which the query returned the colliders, so comparing the names also checks
// that order.
Names NamesOf(const std::vector<Collider2D*>& colliders) {
  Names out;
  for (Collider2D* c : colliders) out.push_back(c->gameObject()->name());
  return out;
}

class QueryTest : public test::PhysicsTest {};

TEST_F(QueryTest, OverlapCircleFindsExactlyTheShapesInsideNotJustTheirBounds) {
  Circle("CircleInside", {0.5f, 0}, 0.2f);
  // Its centre lies outside the query circle, but 1.15 is less than 1 + 0.2, so the two overlap.
  Circle("CircleAtTheEdge", {1.15f, 0}, 0.2f);
  Circle("CircleOffTheDiagonal", {0.9f, 0.9f}, 0.2f);  // bounds overlap, circles 1.27 apart > 1.2
  Box("BoxCornerIn", {0.85f, 0.85f}, {0.5f, 0.5f});    // corner at distance 0.85
  Box("BoxCornerOut", {1.0f, 1.0f}, {0.5f, 0.5f});     // corner at distance 1.06
  // Turned by 90 degrees the box spans y 0.5 to 2.5 and reaches in; unturned it would start at y
  // 1.4.
  Box("BoxTurnedIn", {0, 1.5f}, {2, 0.2f})->transform()->SetLocalEulerAngles({0, 0, 90});
  // At 45 degrees its bounds begin at about x 0.72 and overlap the query's, yet its nearest point
  // is about 2.12 - 0.1 = 2.02 away.
  Box("BoxTurnedOut", {1.5f, -1.5f}, {2, 0.2f})->transform()->SetLocalEulerAngles({0, 0, 45});
  Circle("Far", {5, 5}, 1);
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 1)),
            (Names{"CircleInside", "CircleAtTheEdge", "BoxCornerIn", "BoxTurnedIn"}));
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1)->gameObject()->name(), "CircleInside");
  EXPECT_EQ(Physics2D::OverlapCircle({3, -3}, 0.5f), nullptr);
}

TEST_F(QueryTest, LayerMasksChooseWhatIsSearched) {
  Circle("Hero", {0, 0}, 0.5f)->SetLayer(Layers::Player);
  Circle("Slime", {0.2f, 0}, 0.5f)->SetLayer(Layers::Enemy);
  Circle("Marker", {-0.2f, 0}, 0.5f)->SetLayer(Layers::IgnoreRaycast);
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 0.1f)), (Names{"Hero", "Slime"}))
      << "by default the Ignore Raycast layer is left out";
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 0.1f, Layers::MaskOf(Layers::Enemy))), Names{"Slime"});
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 0.1f, Physics2D::kAllLayers)),
            (Names{"Hero", "Slime", "Marker"}));
  // The ray meets Marker at x -0.7 and Hero at -0.5 before Slime at -0.3, so the mask has to let
  // it pass through both.
  EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 10, Layers::MaskOf(Layers::Enemy)).collider->gameObject()->name(),
            "Slime");
}

TEST_F(QueryTest, RaycastHitsTheNearestColliderWithItsPointNormalAndDistance) {
  Box("Wall", {6, 0}, {1, 4});
  Circle("Slime", {3, 0}, 0.5f);
  Circle("Bat", {3, 3}, 0.5f);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10);  // the direction need not be a unit vector
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "Slime");
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // Distance is in world units, not in multiples of the direction {2, 0}; fraction is its share of
  // the maximum distance, 2.5 / 10.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2)) << "too short to reach";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(QueryTest, QueriesSeeTransformsMovedThisFrame) {
  Box("Wall", {6, 0}, {1, 4});
  GameObject* slime = Circle("Slime", {3, 0}, 0.5f);
  Frames(1);
  slime->transform()->SetPosition(Vec2{3, 10});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject()->name(), "Wall");
  EXPECT_EQ(Physics2D::OverlapCircle({3, 10}, 0.1f)->gameObject()->name(), "Slime");
}

TEST_F(QueryTest, ARayStartingInsideAColliderHitsItAtOnceSoAPointCanBeAskedFor) {
  Box("Button", {1, 1}, {2, 2});
  RaycastHit2D inside = Physics2D::Raycast({1.5f, 1.5f}, {1, 0});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.distance, 0.0f);
  EXPECT_EQ(inside.point, Vec2(1.5f, 1.5f));
  // With no direction and no length the ray shrinks to a point test, which must not be rejected as
  // a bad query.
  EXPECT_TRUE(Physics2D::Raycast({0.2f, 0.2f}, {0, 0}, 0)) << "a tap on the button";
  EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}, 0)) << "a tap beside it";
}

struct SizeCase {
  const char* name;
  bool box;
  float parentScale;
  Vec2 inside;
  Vec2 outside;
  // GoogleTest finds this by argument-dependent lookup and prints the case by name instead of
  // dumping its bytes.
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
};

class ColliderSizeTest : public QueryTest, public ::testing::WithParamInterface<SizeCase> {};

// A 128 x 64 px sprite at 100 px per unit is 1.28 x 0.64 units.
TEST_P(ColliderSizeTest, TakesTheSpriteBoundsAndTheTransformScale) {
  Sprite sprite;
  sprite.size = {128, 64};
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalScale({GetParam().parentScale, GetParam().parentScale, 1});
  GameObject* o = GameObject::Create("Shot", parent);
  Collider2D* c =
      GetParam().box ? static_cast<Collider2D*>(o->AddComponent<BoxCollider2D>()) : o->AddComponent<CircleCollider2D>();
  c->SetSizeFromSprite(&sprite);
  EXPECT_EQ(Physics2D::OverlapCircle(GetParam().inside, 0.01f), c);
  EXPECT_EQ(Physics2D::OverlapCircle(GetParam().outside, 0.01f), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderSizeTest,
                         ::testing::Values(SizeCase{"Box", true, 1, {0.62f, 0.3f}, {0, 0.36f}},
                                           SizeCase{"Circle", false, 1, {0, 0.62f}, {0, 0.66f}},
                                           SizeCase{"ScaledBox", true, 2, {1.25f, 0.6f}, {0, 0.68f}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(QueryTest, BadQueryValuesAreReportedAndFindNothing) {
  Circle("Slime", {0, 0}, 0.5f);
  LogCapture log;
  // Slime lies where valid versions of these queries would find it, so the empty results come from
  // the NaN radius, the negative length and the NaN origin, with one warning apiece.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, std::nanf("")).empty());
  EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, -1));
  EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(QueryTest, BadShapeValuesAreReportedOnceAndClamped) {
  LogCapture log;
  GameObject* o = Circle("Broken", {0, 0}, -1);
  Frames(3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  o->GetComponent<CircleCollider2D>()->SetRadius(0.5f);
  EXPECT_EQ(Physics2D::OverlapCircle({0.4f, 0}, 0.01f), o->GetComponent<Collider2D>());
}

TEST(AuthoredPhysicsTest, TemplateFieldsShapeAndMoveTheBody) {
  // Declared before the engine and so destroyed after it, which keeps the asset folder in place
  // for the engine's whole life.
  test::TempDir dir;
  dir.Write("templates/Crate.json", R"({"name": "Crate", "components": [
      {"type": "Rigidbody2D", "velocity": [6, 0], "bullet": true},
      {"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0], "isTrigger": true}]})");
  Engine engine(EngineOptions{dir.str(), 0});
  GameObject* crate = engine.assets().Instantiate("Crate");
  ASSERT_NE(crate, nullptr);
  auto* box = crate->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(crate->GetComponent<Rigidbody2D>()->bullet());
  // Offset 1 and width 2 make the box span x 0 to 2 and y -0.5 to 0.5: the first probe is just
  // inside a corner, the second just left of the edge.
  EXPECT_EQ(Physics2D::OverlapCircle({1.9f, 0.4f}, 0.01f), box);
  EXPECT_EQ(Physics2D::OverlapCircle({-0.1f, 0}, 0.01f), nullptr);
  for (int i = 0; i < 30; ++i) engine.StepFrame(1.0 / 60);
  EXPECT_NEAR(crate->transform()->position().x, 3.0f, 1e-3f) << "6 units/s for half a second";
}

}  // namespace
}  // namespace engine
