/*
 * Checks which layers report contacts with each other under the physics layer matrix. The fixture
 * lays two triggers over each other, steps some frames and takes the lines they reported, so a
 * missing line means that the matrix kept the pair apart. Other tests change the matrix or a layer
 * while the pair touches, show that queries ignore the matrix, and read the matrix back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.h"
#include "engine/physics2d/Layers.h"
#include "tests/engine/physics2d/PhysicsTestKit.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class LayerMatrixTest : public test::PhysicsTest {
 protected:
  // Two overlapping body triggers, A and B, on the given layers.
  void OverlappingPair(int layerA, int layerB) {
    // The centres are 0.4 apart and the radii add up to 1, so the two overlap from the first step
    // and neither has to move.
    a = Circle("A", {0, 0}, 0.5f, {.trigger = true, .rigidbody = true});
    b = Circle("B", {0.4f, 0}, 0.5f, {.trigger = true, .rigidbody = true});
    // Set before any frame has run, so the first contacts are already judged by these layers.
    a->SetLayer(layerA);
    b->SetLayer(layerB);
  }
  GameObject* a = nullptr;
  GameObject* b = nullptr;
};

// Both sides report, so one meeting gives two lines.
const Lines kEnters{"A enter B", "B enter A"};
const Lines kExits{"A exit B", "B exit A"};

struct MeetCase {
  const char* name;
  // Sets up the matrix before the pair is made.
  std::function<void()> matrix;
  int layerA;
  int layerB;
  bool meet;
  friend void PrintTo(const MeetCase& c, std::ostream* os) { *os << c.name; }
};

class LayerMeetTest : public LayerMatrixTest, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(LayerMeetTest, OnlyLayersThatMeetReportTheirContacts) {
  GetParam().matrix();
  OverlappingPair(GetParam().layerA, GetParam().layerB);
  Frames(3);
  // A pair that may not meet must leave no line at all, neither enter nor exit.
  EXPECT_EQ(Take(), GetParam().meet ? kEnters : Lines{});
}

// Twenty layers that each meet only themselves: more kinds of row than Box2D has category bits, so the
// last of them (22 and up) share one bit and only the exact test keeps them apart.
void ManyDistinctRows() {
  // Layers 8 to 27. Of these, 24 and 26 share the last bit, so the cases below use them to show
  // that the bit alone does not decide.
  for (int layer = 8; layer < 28; ++layer) Physics2D::SetLayerCollisionMask(layer, Layers::MaskOf(layer));
}

// Layer 40 does not exist and counts as Default. With Default and Enemy ignoring each other, that
// pair stays apart; were 40 simply let through, it would meet.
INSTANTIATE_TEST_SUITE_P(
    Matrices, LayerMeetTest,
    ::testing::Values(
        MeetCase{"EveryLayerMeetsByDefault", [] {}, Layers::Enemy, Layers::Enemy, true},
        MeetCase{"IgnoredWithItself", [] { Physics2D::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy); },
                 Layers::Enemy, Layers::Enemy, false},
        MeetCase{"IgnoredWithItselfStillMeetsOthers",
                 [] { Physics2D::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy); }, Layers::Enemy,
                 Layers::Projectile, true},
        MeetCase{"IgnoredInTheOtherOrder", [] { Physics2D::IgnoreLayerCollision(Layers::Projectile, Layers::Player); },
                 Layers::Player, Layers::Projectile, false},
        MeetCase{"MaskLeavesOut",
                 [] { Physics2D::SetLayerCollisionMask(Layers::Projectile, Layers::MaskOf(Layers::Enemy)); },
                 Layers::Player, Layers::Projectile, false},
        MeetCase{"MaskKeeps",
                 [] { Physics2D::SetLayerCollisionMask(Layers::Projectile, Layers::MaskOf(Layers::Enemy)); },
                 Layers::Enemy, Layers::Projectile, true},
        MeetCase{"PastTheCategoryBitsApart", ManyDistinctRows, 24, 26, false},
        MeetCase{"PastTheCategoryBitsTogether", ManyDistinctRows, 26, 26, true},
        MeetCase{"AnInvalidLayerMeetsAsDefault",
                 [] { Physics2D::IgnoreLayerCollision(Layers::Default, Layers::Enemy); }, 40, Layers::Enemy, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LayerMatrixTest, AMatrixChangeEndsAndStartsTouchingPairsOnce) {
  OverlappingPair(Layers::Enemy, Layers::Enemy);
  Frames(2);
  ASSERT_EQ(Take(), kEnters);
  // Nothing moves here; the matrix alone has to end a contact that is already under way.
  Physics2D::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy);
  Frames(3);
  EXPECT_EQ(Take(), kExits) << "a pair whose layers stop meeting ends with one exit";
  // The false turns the ignoring off again.
  Physics2D::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy, false);
  Frames(3);
  EXPECT_EQ(Take(), kEnters) << "and begins again, once, when they meet again";
}

TEST_F(LayerMatrixTest, AnObjectMovedToAnotherLayerMeetsAsItsNewLayer) {
  Physics2D::IgnoreLayerCollision(Layers::Enemy, Layers::Projectile);
  OverlappingPair(Layers::Enemy, Layers::Projectile);
  Frames(2);
  EXPECT_TRUE(Take().empty());
  // The circles still overlap, so the change of layer alone must start the contact, and the change
  // back must end it.
  b->SetLayer(Layers::Enemy);
  Frames(2);
  EXPECT_EQ(Take(), kEnters);
  b->SetLayer(Layers::Projectile);
  Frames(2);
  EXPECT_EQ(Take(), kExits);
}

TEST_F(LayerMatrixTest, QueriesStillSearchByTheirLayerMaskAlone) {
  Physics2D::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy);
  // An empty mask: this layer meets nothing, itself included.
  Physics2D::SetLayerCollisionMask(Layers::Projectile, 0);
  OverlappingPair(Layers::Enemy, Layers::Projectile);
  Frames(2);
  EXPECT_TRUE(Take().empty());
  // The point lies 0.2 from both centres, well inside both circles.
  std::vector<Collider2D*> found = Physics2D::OverlapCircleAll({0.2f, 0}, 0.1f);
  EXPECT_EQ(found.size(), 2u) << "the matrix is about contacts; queries see every layer in their mask";
  ASSERT_EQ(Physics2D::OverlapCircleAll({0.2f, 0}, 0.1f, Layers::MaskOf(Layers::Projectile)).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapCircle({0.2f, 0}, 0.1f, Layers::MaskOf(Layers::Projectile))->gameObject(), b);
  // Along this ray A comes first, at x = -0.5, and B after it at -0.1. B is hit because the mask
  // leaves A's layer out.
  RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0}, 10, Layers::MaskOf(Layers::Projectile));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), b);
}

TEST_F(LayerMatrixTest, TheMatrixReadsBackSymmetricAndRefusesInvalidLayers) {
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layers::Enemy), Physics2D::kAllLayers);
  Physics2D::SetLayerCollisionMask(Layers::Projectile, Layers::MaskOf(Layers::Enemy) | Layers::MaskOf(Layers::Player));
  // The mask names Enemy and Player only, so the layer does not even meet itself.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::Projectile, Layers::Projectile));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::Enemy, Layers::Projectile));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::Default, Layers::Projectile));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::Projectile, Layers::Default)) << "symmetric";
  // Setting Projectile's row also cleared its bit in the rows of the layers left out, and Default
  // lost nothing else.
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layers::Default), ~Layers::MaskOf(Layers::Projectile));

  LogCapture log;
  // Layers run from 0 to 31, so 32 is one past the end. This call, the one with -1 and the read of
  // 99 each log one warning, and the read gives an empty mask.
  Physics2D::IgnoreLayerCollision(Layers::Enemy, 32);
  Physics2D::SetLayerCollisionMask(-1, 0);
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(99), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layers::Enemy), Physics2D::kAllLayers) << "nothing changed";
}

}  // namespace
}  // namespace engine
