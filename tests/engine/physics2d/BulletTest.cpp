#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tests/engine/physics2d/PhysicsTestKit.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Flies its object along +x in Update, as the game's projectiles do.
class Fly : public Component {
 public:
  float speed = 0;
  void Update() override { transform()->Translate(Vec3(speed * Time::deltaTime(), 0)); }
};

enum class Drive { Velocity, Transform };
void PrintTo(Drive d, std::ostream* os) { *os << (d == Drive::Velocity ? "Velocity" : "Transform"); }

class BulletTest : public test::PhysicsTest, public ::testing::WithParamInterface<Drive> {};

// At triple speed a frame of 1/60 s is 0.05 s of game time: a shot at 30 units/s jumps 1.5 units a frame
// (0.5 a physics step), far more than the 0.3-unit window in which it overlaps this target.
TEST_P(BulletTest, AFastShotAtTripleSpeedStillHitsASmallTarget) {
  Time::SetTimeScale(3);
  Circle("Target", {3.7f, 0}, 0.1f, {.trigger = true});
  GameObject* shot = Circle("Shot", {0, 0}, 0.05f, {.trigger = false, .bullet = true});
  if (GetParam() == Drive::Velocity)
    shot->GetComponent<Rigidbody2D>()->SetVelocity({30, 0});
  else
    shot->AddComponent<Fly>()->speed = 30;
  Frames(10);
  EXPECT_GT(shot->transform()->position().x, 10.0f) << "the shot flew past";
  EXPECT_EQ(Take(), (Lines{"Shot enter Target", "Shot exit Target", "Target enter Shot", "Target exit Shot"}));
}

INSTANTIATE_TEST_SUITE_P(Drives, BulletTest, ::testing::Values(Drive::Velocity, Drive::Transform),
                         [](const auto& caseInfo) {
                           return caseInfo.param == Drive::Velocity ? "Velocity" : "Transform";
                         });

class BulletPlacementTest : public test::PhysicsTest {};

TEST_F(BulletPlacementTest, AShotShownThenPlacedDoesNotSweepFromItsOldPlace) {
  Circle("Target", {5, 0}, 0.5f, {.trigger = true});
  GameObject* shot = Circle("Shot", {0, 0}, 0.05f, {.trigger = false, .bullet = true});
  shot->transform()->SetPosition(Vec2{10, 0});  // same frame as it was shown
  Frames(3);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine
