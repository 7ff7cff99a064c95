/*
 * Checks which collider pairs report trigger contacts as layers, rigidbodies and components change
 * while the objects touch. A test builds objects through the fixture, steps the engine with Frames
 * and compares Take, which empties the list, so a later Take shows what happened since. Components
 * defined here write to that same list or a counter to show who was called. Two tests use queries
 * and rays instead.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Layers.h"
#include "engine/time/Time.h"
#include "tests/engine/physics2d/PhysicsTestKit.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

class PairTest : public test::PhysicsTest {};

// An enemy's throw meets only the player: it crosses a crowd on its way and hears nothing from it.
TEST_F(PairTest, ASweptShotCrossingACrowdPairsOnlyWithTheLayersItMeets) {
  // The crowd spans x 0.7 to 5.1 and is crossed first; with Player as the one layer in the mask,
  // the twenty enemies must add no line.
  Physics2D::SetLayerCollisionMask(Layers::EnemyProjectile, Layers::MaskOf(Layers::Player));
  for (int i = 0; i < 20; ++i)
    Circle("Enemy" + std::to_string(i), {1.0f + 0.2f * static_cast<float>(i), 0}, 0.3f)->SetLayer(Layers::Enemy);
  Circle("Player", {6, 0}, 0.3f)->SetLayer(Layers::Player);
  GameObject* shot = Circle("Throw", {0, 0}, 0.05f, {.trigger = true, .bullet = true});
  shot->SetLayer(Layers::EnemyProjectile);
  shot->GetComponent<Rigidbody2D>()->SetVelocity({60, 0});  // a unit a step: swept in sub-steps
  Frames(10);
  // Ten steps of one unit carry the throw to about 10, so passing 8 shows that nothing stopped it.
  EXPECT_GT(shot->transform()->position().x, 8.0f);
  EXPECT_EQ(Take(), (Lines{"Player enter Throw", "Player exit Throw", "Throw enter Player", "Throw exit Player"}));
}

TEST_F(PairTest, AnObjectOnNoValidLayerPairsAsDefault) {
  GameObject* a = Circle("A", {0, 0}, 0.5f, {.trigger = true, .rigidbody = true});
  a->SetLayer(40);
  Circle("B", {0.4f, 0}, 0.5f)->SetLayer(Layers::Enemy);
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"A enter B", "B enter A"}));
  // Ignoring Default against Enemy ends the contact, which shows that A, on layer 40, is treated
  // as Default.
  Physics2D::IgnoreLayerCollision(Layers::Default, Layers::Enemy);
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"A exit B", "B exit A"}));
}

TEST_F(PairTest, MovingToAnotherLayerThatStillMeetsKeepsTheTouchingPair) {
  // With Enemy ignoring itself, A can go from Projectile to Player and keep its contact with B,
  // while the later move to Enemy must end it.
  Physics2D::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy);
  GameObject* a = Circle("A", {0, 0}, 0.5f, {.trigger = true, .rigidbody = true});
  a->SetLayer(Layers::Projectile);
  Circle("B", {0.4f, 0}, 0.5f)->SetLayer(Layers::Enemy);
  Frames(2);
  ASSERT_EQ(Take(), (Lines{"A enter B", "B enter A"}));
  a->SetLayer(Layers::Player);
  Frames(3);
  EXPECT_TRUE(Take().empty()) << "still touching, still meeting: one pair";
  a->SetLayer(Layers::Enemy);
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"A exit B", "B exit A"}));
}

TEST_F(PairTest, AColliderWhoseRigidbodyIsDestroyedIsStaticAgain) {
  GameObject* a = Circle("A", {0, 0}, 0.5f, {.trigger = true, .rigidbody = true});
  Circle("B", {0.4f, 0}, 0.5f, {.trigger = true});
  Frames(2);
  ASSERT_EQ(Take(), (Lines{"A enter B", "B enter A"}));
  // B has no rigidbody, so once A loses its own the pair no longer qualifies and ends with an exit
  // on both sides, though neither circle moved.
  Object::Destroy(a->GetComponent<Rigidbody2D>());
  Frames(3);
  EXPECT_EQ(Take(), (Lines{"A exit B", "B exit A"})) << "two static triggers do not meet";
}

TEST_F(PairTest, QueriesFindAnObjectByTheLayerItWasMovedToThisFrame) {
  GameObject* slime = Circle("Slime", {0, 0}, 0.5f);
  slime->SetLayer(Layers::Enemy);
  // The frame puts the slime in the world under Enemy; no frame follows the next layer change, so
  // the queries have to pick it up themselves.
  Frames(1);
  slime->SetLayer(Layers::Projectile);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, Layers::MaskOf(Layers::Enemy)).size(), 0u);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, Layers::MaskOf(Layers::Projectile)),
            slime->GetComponent<Collider2D>());
  RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0}, 10, Layers::MaskOf(Layers::Projectile));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), slime);
}

TEST_F(PairTest, ARayReachingTwoCollidersAtOnceHitsTheEarlierToEnterTheWorld) {
  // The three circles coincide, so the ray meets them at 3 - 0.5 = 2.5 and distance cannot decide;
  // the order of creation does.
  Circle("First", {3, 0}, 0.5f)->SetLayer(Layers::Enemy);
  Circle("Second", {3, 0}, 0.5f)->SetLayer(Layers::Player);  // another layer, another tree
  Circle("Third", {3, 0}, 0.5f)->SetLayer(Layers::Enemy);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "First");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

// Switches off the component after it on its object, and adds a recorder, when it hears an enter.
class RemoveNext : public Component {
 public:
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter2D(Collider2D*) override {
    lines->push_back("first");
    const auto& all = gameObject()->components();
    // Stopping one short keeps all[i + 1] in range; when this component is the last, nothing is
    // switched off.
    for (size_t i = 0; i + 1 < all.size(); ++i) {
      if (all[i].get() == this) all[i + 1]->SetEnabled(false);
    }
    gameObject()->AddComponent<test::TriggerRecorder>()->lines = lines;
  }
};

class Listen : public Component {
 public:
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter2D(Collider2D*) override { lines->push_back("second"); }
};

TEST_F(PairTest, ACallbackSwitchingOffOrAddingComponentsChangesWhoHearsFromTheNextCall) {
  // Zone is built by hand because Circle would add a recorder of its own. RemoveNext must sit
  // directly before Listen, the component it switches off.
  GameObject* zone = GameObject::Create("Zone");
  zone->AddComponent<CircleCollider2D>()->SetTrigger(true);
  zone->AddComponent<RemoveNext>()->lines = &lines;
  zone->AddComponent<Listen>()->lines = &lines;
  Circle("Walker", {0.2f, 0}, 0.3f, {.trigger = false, .rigidbody = true});
  Frames(2);
  // The listener switched off is not called; the recorder added meanwhile hears only the next event.
  EXPECT_EQ(Take(), (Lines{"Walker enter Zone", "first"}));
  // The recorder added during the enter writes the zone's exit line; Listen has no exit callback
  // to write one.
  zone->transform()->SetPosition(Vec2{5, 0});
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"Walker exit Zone", "Zone exit Walker"}));
}

class HearsExitsOnly : public Component {
 public:
  int exits = 0;
  void OnTriggerExit2D(Collider2D*) override { ++exits; }
};
class HearsThroughItsBase : public Listen {};
class HearsNothing : public Component {
 public:
  void Update() override {}
};

TEST_F(PairTest, AComponentHearsTriggersWhenItsTypeOrABaseOverridesEitherCallback) {
  GameObject* o = GameObject::Create("O");
  EXPECT_TRUE(o->AddComponent<HearsExitsOnly>()->handlesTriggers());
  auto* throughBase = o->AddComponent<HearsThroughItsBase>();
  throughBase->lines = &lines;
  EXPECT_TRUE(throughBase->handlesTriggers());
  // This recorder gets no lines pointer, so it writes nothing and O's own enter and exit are
  // absent from the list checked at the end.
  EXPECT_TRUE(o->AddComponent<test::TriggerRecorder>()->handlesTriggers());
  EXPECT_FALSE(o->AddComponent<HearsNothing>()->handlesTriggers());
  EXPECT_FALSE(o->AddComponent<CircleCollider2D>()->handlesTriggers());

  auto* exitsOnly = o->GetComponent<HearsExitsOnly>();
  o->GetComponent<CircleCollider2D>()->SetTrigger(true);
  GameObject* walker = Circle("Walker", {0.2f, 0}, 0.3f, {.trigger = false, .rigidbody = true});
  Frames(2);
  walker->transform()->SetPosition(Vec2{5, 0});
  Frames(2);
  EXPECT_EQ(exitsOnly->exits, 1);
  EXPECT_EQ(Take(), (Lines{"Walker enter O", "Walker exit O", "second"}));
}

}  // namespace
}  // namespace engine
